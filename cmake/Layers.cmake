# The layers of the configurator, one static library per subsystem: zz_<subsystem> for its core and
# zz_<subsystem>_ui for its ui/ folder. A library compiles against its own headers and those of the
# libraries it links, nothing else: each has an include root of its own in the build folder holding
# links to its own headers only (<root>/<subsystem>/<file>.h -> src/<subsystem>/<file>.h). A header of a
# higher layer, of a neighbour on the same layer, or (from a core) of a ui/ folder is then not found,
# and the include fails to build. Each library also compiles all its headers together once, so that a
# header no source file includes is held to the same rule.
set(ZZ_INCLUDE_ROOTS ${PROJECT_BINARY_DIR}/include)
# Made again at every configure, so that a header that moved or went away leaves no link behind.
file(REMOVE_RECURSE ${ZZ_INCLUDE_ROOTS})

# zz_layer_library(<target> <folder below src> [EXCLUDE <regex>] LINKS <libraries>...)
function(zz_layer_library target folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "EXCLUDE" "LINKS")
  set(dir ${PROJECT_SOURCE_DIR}/src/${folder})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.qrc)
  if(arg_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${arg_EXCLUDE}")
  endif()
  file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/src ${dir}/*.h)
  set(root ${ZZ_INCLUDE_ROOTS}/${target})
  file(MAKE_DIRECTORY ${root}/${folder})
  set(every_header "")
  foreach(h ${headers})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${h} ${root}/${h} SYMBOLIC)
    string(APPEND every_header "#include \"${h}\"\n")
    # Listed as sources too, so that a header-only Qt class gets its meta-object code.
    list(APPEND sources ${PROJECT_SOURCE_DIR}/src/${h})
  endforeach()
  # Outside the include roots, so that it is rewritten only when the list of headers changes.
  set(every_header_file ${PROJECT_BINARY_DIR}/layer_headers/${target}.cpp)
  file(CONFIGURE OUTPUT ${every_header_file} CONTENT "${every_header}")
  add_library(${target} STATIC ${sources} ${every_header_file})
  target_include_directories(${target} PUBLIC ${root})
  target_link_libraries(${target} PUBLIC ${arg_LINKS})
  if(folder MATCHES "/ui$")
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTORCC ON)
  endif()
endfunction()

# The layers bottom to top (the subsystems of one layer joined by commas); the subsystems of one layer
# do not use each other. A core links the cores of the layer below, and through them every lower one;
# a ui/ folder links its own core and the ui libraries of the nearest lower layer that has any.
set(ZZ_LAYERS common workspace catalog editing parameters,ethercat,can,candb esi,image,canimport datamap,update,simulation,plc canbus shell)
# Each library links what it uses, so that an include of anything else fails to build:
# ZZ_NEEDS_<subsystem> names the cores a core links (and through them every lower one) and
# ZZ_NEEDS_<subsystem>_ui the libraries a ui/ folder links besides its own core; a subsystem without one
# links the whole layer below. The CAN database reader knows nothing of projects, so it stays usable,
# and testable, without them; the device update knows nothing of the images it sends.
set(ZZ_NEEDS_candb common)
set(ZZ_NEEDS_parameters catalog)
set(ZZ_NEEDS_esi ethercat parameters)
set(ZZ_NEEDS_image can ethercat parameters)
set(ZZ_NEEDS_canimport can candb ethercat)
set(ZZ_NEEDS_datamap can canimport ethercat image)
set(ZZ_NEEDS_update catalog)
set(ZZ_NEEDS_simulation image canimport)
set(ZZ_NEEDS_plc esi canimport)
# The live bus: Qt's CAN bus module (Core, never Widgets) under the replay core.
set(ZZ_NEEDS_canbus simulation Qt6::Core Qt6::SerialBus)
set(ZZ_NEEDS_shell catalog)
set(ZZ_NEEDS_esi_ui catalog_ui)
set(ZZ_NEEDS_canimport_ui catalog_ui)
set(ZZ_NEEDS_datamap_ui catalog_ui)
set(ZZ_NEEDS_update_ui catalog_ui)
# The replay window also plays a live interface, through the CAN bus layer above its core.
set(ZZ_NEEDS_simulation_ui catalog_ui canbus)
set(ZZ_NEEDS_plc_ui catalog_ui)
set(ZZ_NEEDS_shell_ui can_ui canimport_ui datamap_ui esi_ui ethercat_ui image parameters_ui plc_ui simulation_ui update_ui)
set(ZZ_CORE_LIBRARIES "")
set(ZZ_UI_LIBRARIES "")
# The static form lets the compile's walk over parsed rows call the parser's accessors directly
# instead of through the shared library's indirection.
set(below pugixml::static)
# Qt only in the ui libraries.
set(below_ui Qt6::Widgets Qt6::Network)
foreach(layer ${ZZ_LAYERS})
  string(REPLACE "," ";" subsystems ${layer})
  set(cores "")
  set(uis "")
  foreach(subsystem ${subsystems})
    set(links ${below})
    if(DEFINED ZZ_NEEDS_${subsystem})
      list(TRANSFORM ZZ_NEEDS_${subsystem} PREPEND zz_ REGEX "^[a-z_]+$" OUTPUT_VARIABLE links)
    endif()
    zz_layer_library(zz_${subsystem} ${subsystem} LINKS ${links})
    list(APPEND cores zz_${subsystem})
    if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/src/${subsystem}/ui)
      set(ui_links ${below_ui})
      if(DEFINED ZZ_NEEDS_${subsystem}_ui)
        list(TRANSFORM ZZ_NEEDS_${subsystem}_ui PREPEND zz_ OUTPUT_VARIABLE ui_links)
      endif()
      zz_layer_library(zz_${subsystem}_ui ${subsystem}/ui LINKS zz_${subsystem} ${ui_links})
      list(APPEND uis zz_${subsystem}_ui)
    endif()
  endforeach()
  set(below ${cores})
  if(uis)
    set(below_ui ${uis})
  endif()
  list(APPEND ZZ_CORE_LIBRARIES ${cores})
  list(APPEND ZZ_UI_LIBRARIES ${uis})
endforeach()

# The whole core and the whole user interface, for the programs, tests, benchmarks and fuzz targets.
add_library(zadezorere_core INTERFACE)
target_link_libraries(zadezorere_core INTERFACE ${ZZ_CORE_LIBRARIES})
add_library(zadezorere_ui INTERFACE)
target_link_libraries(zadezorere_ui INTERFACE ${ZZ_UI_LIBRARIES})

# The command-line tool's commands, on top of the cores they use; a library so that tests run them in
# their own process.
zz_layer_library(zadezorere_cli cli EXCLUDE "/main\\.cpp$" LINKS zz_canbus zz_datamap zz_esi zz_image zz_plc zz_simulation zz_update)
