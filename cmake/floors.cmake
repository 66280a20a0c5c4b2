# The floors of the house, lowest first. Each folder is one library; a file includes its own
# floor and the floors its floor may use, as listed here. The top CMakeLists.txt links each
# library to exactly these, and the "floors" test (cmake/check_floors.cmake) fails on any
# #include in engine/, game/ or host/ that reaches elsewhere.
#
#   engine   the engine layer: nothing of the game
#   core     game/core: the records, the database, the shared helpers and widgets (field
#            buttons, the registry of the field menu's windows, the host-activity calls)
#   battle, shops, status, title
#            the screens: core only, and the field's hand-back header
#   online   game/online: the server, the mail and the premium shop; the shop opens the gacha
#            of shops
#   field    game/field: opens the screens it starts (battle, shops, status, title)
#   app      game/app: the application object, knows every screen
#   host     host/: the desktop host, on top of everything
set(CROWNBAND_FLOORS engine core battle shops status title online field app host)
set(CROWNBAND_FLOOR_USES_engine)
set(CROWNBAND_FLOOR_USES_core engine)
set(CROWNBAND_FLOOR_USES_battle core engine)
set(CROWNBAND_FLOOR_USES_shops core engine)
set(CROWNBAND_FLOOR_USES_status core engine)
set(CROWNBAND_FLOOR_USES_title core engine)
set(CROWNBAND_FLOOR_USES_online shops core engine)
set(CROWNBAND_FLOOR_USES_field battle shops status title core engine)
set(CROWNBAND_FLOOR_USES_app field online battle shops status title core engine)
set(CROWNBAND_FLOOR_USES_host app field online battle shops status title core engine)

# The one header of the field that the screens below it include, to hand a result back to the
# field and to go back to it. It is header only and includes nothing above core, so a screen
# using it needs nothing of the field's library.
set(CROWNBAND_FIELD_HAND_BACK game/field/field_hand_back.h)
set(CROWNBAND_FIELD_HAND_BACK_USERS battle shops status title online)

# The folder of a floor, relative to the source root.
function(crownband_floor_dir floor out)
  if(floor STREQUAL "engine" OR floor STREQUAL "host")
    set(${out} ${floor} PARENT_SCOPE)
  else()
    set(${out} game/${floor} PARENT_SCOPE)
  endif()
endfunction()
