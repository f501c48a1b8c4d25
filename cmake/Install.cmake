# What `cmake --install` lays out: the program in bin/, its content in share/quomb-rpg/
# (where tables/GameContent.cpp looks beside the executable), and the desktop entry
# and icon where desktops find them.
install(TARGETS quomb-rpg RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

get_target_property(quomb_asset_file content_asset QUOMB_ASSET_FILE)
get_target_property(quomb_clips_dir sound_clips QUOMB_CLIPS_DIR)
get_target_property(quomb_art_dir art_sheets QUOMB_ART_DIR)
set(quomb_content ${PROJECT_SOURCE_DIR}/content)
install(FILES ${quomb_asset_file} ${quomb_content}/terms.csv DESTINATION ${QUOMB_SHARE_DIR})
install(DIRECTORY ${quomb_content}/maps ${quomb_content}/legal DESTINATION ${QUOMB_SHARE_DIR})
install(DIRECTORY ${quomb_clips_dir}/ DESTINATION ${QUOMB_SHARE_DIR}/sound
        PATTERN .made EXCLUDE)
install(DIRECTORY ${quomb_art_dir}/ DESTINATION ${QUOMB_SHARE_DIR}/art)
# Recorded sound and drawn pictures, when there are any; installed after the synthesised
# clips and the generated sheets, so a file of the same name replaces its stand-in (a
# picture file of a sprite's path is drawn instead of its atlas frame).
install(DIRECTORY ${quomb_content}/sound ${quomb_content}/art DESTINATION ${QUOMB_SHARE_DIR}
        OPTIONAL)

install(FILES ${PROJECT_SOURCE_DIR}/app/desktop/quomb-rpg.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/app/desktop/quomb-rpg.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
