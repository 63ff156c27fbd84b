target_sources(athlodex_core PRIVATE
    settings/appsettings.cpp settings/appsettings.h
    settings/settingsstore.cpp settings/settingsstore.h
)
