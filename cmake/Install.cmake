# What `cmake --install` lays out: the program in bin/, its content in share/quomb-rpg/
# (where tables/GameContent.cpp looks beside the executable), and the desktop entry
# and icon where desktops find them.
install(TARGETS quomb-rpg RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

get_target_property(quomb_asset_file content_asset QUOMB_ASSET_FILE)
get_target_property(quomb_clips_dir sound_clips QUOMB_CLIPS_DIR)
set(quomb_content ${PROJECT_SOURCE_DIR}/content)
install(FILES ${quomb_asset_file} ${quomb_content}/terms.csv DESTINATION ${QUOMB_SHARE_DIR})
install(DIRECTORY ${quomb_content}/maps ${quomb_content}/legal DESTINATION ${QUOMB_SHARE_DIR})
install(DIRECTORY ${quomb_clips_dir}/ DESTINATION ${QUOMB_SHARE_DIR}/sound
        PATTERN .made EXCLUDE)
# Recorded sound and art, when there is any; installed after the synthesised clips, so a
# recorded file of the same name replaces its stand-in.
install(DIRECTORY ${quomb_content}/sound ${quomb_content}/art DESTINATION ${QUOMB_SHARE_DIR}
        OPTIONAL)

install(FILES ${PROJECT_SOURCE_DIR}/app/desktop/quomb-rpg.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/app/desktop/quomb-rpg.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
