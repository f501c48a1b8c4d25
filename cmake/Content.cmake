# Where the game's content lives. A build tree keeps what it makes from content/ (the
# content asset, the synthesised clips, the drawn sprite sheets) in its own content/
# folder; an installed tree holds both in one share folder. tables/GameContent.cpp searches these places.
include(GNUInstallDirs)

set(QUOMB_BUILT_CONTENT_DIR ${CMAKE_BINARY_DIR}/content)
# The content asset the content builder makes from content/tables/*.csv.
set(QUOMB_CONTENT_ASSET ${QUOMB_BUILT_CONTENT_DIR}/content.db)
set(QUOMB_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/quomb-rpg)
# The share folder as seen from the executable's folder, so that a moved tree finds its own.
file(RELATIVE_PATH QUOMB_SHARE_FROM_EXECUTABLE ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/quomb-rpg)
