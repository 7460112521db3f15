# The game lies in one folder with its assets and fonts; bin/ gets a link to it.
set(game_folder lib/wardkeep)
install(TARGETS wardkeep DESTINATION ${game_folder})
install(DIRECTORY assets ${PROJECT_BINARY_DIR}/fonts DESTINATION ${game_folder})

file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/launcher)
file(CREATE_LINK ../${game_folder}/wardkeep ${PROJECT_BINARY_DIR}/launcher/wardkeep SYMBOLIC)
install(DIRECTORY ${PROJECT_BINARY_DIR}/launcher/ DESTINATION bin)
