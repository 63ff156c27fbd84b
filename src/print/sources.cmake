# Sources of src/print: the sheets Print prints, as rich text built from the records.
target_sources(athlodex_core PRIVATE
    print/htmlsheet.cpp print/htmlsheet.h
    print/printsheets.cpp print/printsheets.h
)
