# Sources of src/controls: the list and edit controls shared by the tabs.
target_sources(athlodex_ui PRIVATE
    controls/dialogrunner.cpp controls/dialogrunner.h
    controls/editcolumnlistctrl.cpp controls/editcolumnlistctrl.h
    controls/fittexttowidth.cpp controls/fittexttowidth.h
    controls/lastcolumnkeeper.cpp controls/lastcolumnkeeper.h
    controls/myedit.cpp controls/myedit.h
    controls/myricheditctrl.cpp controls/myricheditctrl.h
    controls/notifyerendedititem.h
    controls/notifyserver.h
    controls/praxiselemlistctrl.cpp controls/praxiselemlistctrl.h
    controls/reportlistctrl.cpp controls/reportlistctrl.h
    controls/rowhighlightdelegate.cpp controls/rowhighlightdelegate.h
    controls/screenfit.cpp controls/screenfit.h
    controls/textline.cpp controls/textline.h
    controls/widebutton.cpp controls/widebutton.h
    controls/windowfitter.cpp controls/windowfitter.h
)
