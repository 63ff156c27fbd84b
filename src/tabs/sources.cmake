# Sources of src/tabs: the tab controller pattern and the four tabs.
target_sources(athlodex_ui PRIVATE
    tabs/tabcontroller.cpp tabs/tabcontroller.h
    tabs/complexes/modifypraxiselemdlg.cpp tabs/complexes/modifypraxiselemdlg.h
    tabs/exercises/imagecontanerdlg.cpp tabs/exercises/imagecontanerdlg.h
    tabs/exercises/pictviewerdlg.cpp tabs/exercises/pictviewerdlg.h
    tabs/exercises/praxdlg.cpp tabs/exercises/praxdlg.h
    tabs/exercises/praxisleftpanedlg.cpp tabs/exercises/praxisleftpanedlg.h
    tabs/exercises/praxisrightpanedlg.cpp tabs/exercises/praxisrightpanedlg.h
)
