# The icon at every hicolor size, drawn by quorvexicon from the creature
# sprite into ${icondir}/NxN/apps/${QUORVEX_APPID}.png (the list in ${icons}).
# Included where the program is made, so that the program can build the same
# pictures in; the install rules in packaging/CMakeLists.txt ship them.
add_executable(quorvexicon ${CMAKE_CURRENT_LIST_DIR}/icontool.cpp
  ${CMAKE_CURRENT_LIST_DIR}/iconpicture.cpp ${CMAKE_CURRENT_LIST_DIR}/iconpicture.h)
target_link_libraries(quorvexicon PRIVATE quorvexgame Qt6::Gui)
quorvex_warnings(quorvexicon)

set(iconsizes 16 32 48 64 128 256)
set(icondir ${CMAKE_CURRENT_BINARY_DIR}/icons)
set(icons)
foreach(size ${iconsizes})
  list(APPEND icons ${icondir}/${size}x${size}/apps/${QUORVEX_APPID}.png)
endforeach()
add_custom_command(OUTPUT ${icons}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:quorvexicon> ${icondir} ${QUORVEX_APPID}
  DEPENDS quorvexicon
  COMMENT "Drawing the icon from the creature sprite")
add_custom_target(quorvexicons ALL DEPENDS ${icons})
