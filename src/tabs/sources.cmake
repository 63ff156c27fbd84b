# Sources of src/tabs: the tab pattern every tab is built from, the four tabs and the
# progress windows the exercises and journal tabs open.
target_sources(athlodex_ui PRIVATE
    tabs/pattern/editorpane.cpp tabs/pattern/editorpane.h
    tabs/pattern/listpane.cpp tabs/pattern/listpane.h
    tabs/pattern/panesplitter.cpp tabs/pattern/panesplitter.h
    tabs/pattern/recordtabcontroller.h
    tabs/pattern/tabcontroller.cpp tabs/pattern/tabcontroller.h
    tabs/pattern/tabpage.h
    tabs/exercises/imagecontanerdlg.cpp tabs/exercises/imagecontanerdlg.h
    tabs/exercises/pictviewerdlg.cpp tabs/exercises/pictviewerdlg.h
    tabs/exercises/praxdlg.cpp tabs/exercises/praxdlg.h
    tabs/exercises/praxisleftpanedlg.cpp tabs/exercises/praxisleftpanedlg.h
    tabs/exercises/praxisrightpanedlg.cpp tabs/exercises/praxisrightpanedlg.h
    tabs/complexes/complexdlg.cpp tabs/complexes/complexdlg.h
    tabs/complexes/complexleftpanedlg.cpp tabs/complexes/complexleftpanedlg.h
    tabs/complexes/complexrightpanedlg.cpp tabs/complexes/complexrightpanedlg.h
    tabs/complexes/modifypraxiselemdlg.cpp tabs/complexes/modifypraxiselemdlg.h
    tabs/journal/entrynotebox.cpp tabs/journal/entrynotebox.h
    tabs/journal/journaldlg.cpp tabs/journal/journaldlg.h
    tabs/journal/journalleftpanedlg.cpp tabs/journal/journalleftpanedlg.h
    tabs/journal/journalrightdownpanedlg.cpp tabs/journal/journalrightdownpanedlg.h
    tabs/journal/journalrightuppanedlg.cpp tabs/journal/journalrightuppanedlg.h
    tabs/journal/modifyprogelemdlg.cpp tabs/journal/modifyprogelemdlg.h
    tabs/journal/restnotifier.cpp tabs/journal/restnotifier.h
    tabs/journal/resttimerbar.cpp tabs/journal/resttimerbar.h
    tabs/programs/daymover.cpp tabs/programs/daymover.h
    tabs/programs/programdayslistbox.cpp tabs/programs/programdayslistbox.h
    tabs/programs/programdlg.cpp tabs/programs/programdlg.h
    tabs/programs/programleftpanedlg.cpp tabs/programs/programleftpanedlg.h
    tabs/programs/programrightpanedlg.cpp tabs/programs/programrightpanedlg.h
    tabs/progress/dateaxisticker.cpp tabs/progress/dateaxisticker.h
    tabs/progress/qcustomplotheader.h
    tabs/progress/progressdlg.cpp tabs/progress/progressdlg.h
    tabs/progress/progresswindows.cpp tabs/progress/progresswindows.h
)
