target_sources(athlodex_core PRIVATE
    settings/appsettings.cpp settings/appsettings.h
    settings/recentprojects.cpp settings/recentprojects.h
    settings/settingsstore.cpp settings/settingsstore.h
)
