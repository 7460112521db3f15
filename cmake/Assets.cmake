# The programs look for assets/ and fonts/ beside themselves.
file(RELATIVE_PATH assets_from_build ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR}/assets)
file(CREATE_LINK ${assets_from_build} ${PROJECT_BINARY_DIR}/assets SYMBOLIC)

foreach(font LeagueSpartan-Bold.otf LeagueSpartan-ExtraBold.otf DejaVuSans-Bold.ttf)
    find_file(FONT_${font} ${font} REQUIRED NO_DEFAULT_PATH
        PATHS /usr/share/fonts/opentype/league-spartan /usr/share/fonts/truetype/dejavu)
    configure_file(${FONT_${font}} ${PROJECT_BINARY_DIR}/fonts/${font} COPYONLY)
endforeach()
