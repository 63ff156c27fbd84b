# Sources of src/shell: start-up, the main window, the tab view and the update reminder.
target_sources(athlodex_ui PRIVATE
    shell/aboutdlg.cpp shell/aboutdlg.h
    shell/athlodexapp.cpp shell/athlodexapp.h
    shell/athlodexview.cpp shell/athlodexview.h
    shell/browser.cpp shell/browser.h
    shell/consoleprompts.cpp shell/consoleprompts.h
    shell/mainframe.cpp shell/mainframe.h
    shell/printpreview.cpp shell/printpreview.h
    shell/projectfilewatcher.cpp shell/projectfilewatcher.h
    shell/qttranslations.cpp shell/qttranslations.h
    shell/requareupdatedlg.cpp shell/requareupdatedlg.h
    shell/restorebackupdlg.cpp shell/restorebackupdlg.h
    shell/shelltexts.h
    shell/startoptions.cpp shell/startoptions.h
    shell/widgetprompts.cpp shell/widgetprompts.h
)
