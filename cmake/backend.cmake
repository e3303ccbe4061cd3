# The desktop backend, named once, from the system the build is for: Qt 6
# Widgets on Linux (platform/qt/), the plain Win32 API on Windows
# (platform/win32/), the page in a browser, built with Emscripten
# (platform/web/). Included by the top folder before its first target.
# Everything built differently by backend is here, one section a backend,
# and handed to the folders by these names:
#   QUORVEX_BACKEND                      qt, win32 or web
#   quorvex_backend_platform(TARGET)     the platform library's backend:
#                                        sources, definitions, libraries
#   quorvex_backend_testsupport(TARGET)  the backend's test driver
#                                        (testsupport/)
#   quorvex_backend_tests(TARGET)        the checks of the backend itself,
#                                        and how ctest runs the unit tests
#                                        (tests/)
#   quorvex_backend_missionfuzz(TARGET)  how ctest plays the fuzzed
#                                        missions (robust/)
#   quorvex_backend_bench(TARGET)        the benchmarks' bare view, clock
#                                        and runner (bench/)
#   QUORVEX_E2E                          whether the end-to-end tests
#                                        (e2e/) drive this build's program
# Each function is called in the folder that makes TARGET, and the files
# it names are in that folder.

# A desktop backend's state has one owner, its desktop object: no object
# file of its folder defines data of its own (tools/ownedstate.sh, read on
# this machine, not run under Wine). The sanitizers add data of their own.
function(quorvex_ownedstatecheck)
  if(NOT QUORVEX_SANITIZE)
    add_test(NAME platform.ownedstate
      COMMAND bash ${PROJECT_SOURCE_DIR}/tools/ownedstate.sh $<TARGET_OBJECTS:platform>
      COMMAND_EXPAND_LISTS)
  endif()
endfunction()

if(WIN32)
  set(QUORVEX_BACKEND win32)
  set(QUORVEX_E2E OFF)
  # The program's resources, its icon and manifest (packaging/windows/).
  enable_language(RC)
  # Unicode throughout: every Win32 call takes UTF-16 (wintext.h), in the
  # backend and in what calls Win32 beside it.
  set(QUORVEX_WIN32_DEFINITIONS UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)

  # A program of checks, self-contained like the program: no MinGW runtime
  # DLL to find.
  function(quorvex_checkprogram target)
    target_link_options(${target} PRIVATE -static)
  endfunction()

  function(quorvex_backend_platform target)
    target_sources(${target} PRIVATE
      platform/win32/accessibility.cpp platform/win32/accessibility.h
      platform/win32/application.cpp
      platform/win32/controlhandle.cpp platform/win32/controlhandle.h
      platform/win32/controlproc.cpp
      platform/win32/controls.cpp
      platform/win32/controlwindows.cpp platform/win32/controlwindows.h
      platform/win32/desktop.h
      platform/win32/editproc.cpp
      platform/win32/files.cpp
      platform/win32/keyboard.cpp platform/win32/keyboard.h
      platform/win32/messages.cpp platform/win32/modalboxes.h
      platform/win32/painting.cpp
      platform/win32/pixelscale.h
      platform/win32/quitkey.cpp
      platform/win32/testhooks.h
      platform/win32/windowprocs.h
      platform/win32/wintext.cpp platform/win32/wintext.h)
    target_compile_definitions(${target} PRIVATE ${QUORVEX_WIN32_DEFINITIONS})
    # COM and the screen readers' objects (oleacc) are Windows' own DLLs too.
    target_link_libraries(${target} PRIVATE user32 gdi32 comctl32 shell32 ole32 oleaut32 oleacc)
  endfunction()

  function(quorvex_backend_testsupport target)
    # Win32 messages; and what the checks of the Win32 backend itself read
    # from the windows: pixels, focus, the log's view, the program's
    # manifest.
    target_sources(${target} PRIVATE
      win32/win32driver.cpp
      win32/screenreader.cpp win32/screenreader.h
      win32/testaccess.h
      win32/shownstate.cpp win32/shownstate.h)
    target_link_libraries(${target} PRIVATE user32 comctl32 ole32 oleaut32 oleacc gdi32)
    target_compile_definitions(${target} PRIVATE ${QUORVEX_WIN32_DEFINITIONS})
  endfunction()

  function(quorvex_backend_tests target)
    # Each window's object for a screen reader is checked against Windows'
    # own object for it.
    target_sources(${target} PRIVATE platform/screenreaderobjects_test.cpp)
    quorvex_checkprogram(${target})

    # The checks of the Win32 backend itself.
    target_sources(${target} PRIVATE platform/win32controls_test.cpp)
    quorvex_ownedstatecheck()
    # The program's manifest, so the tests meet the desktop as the program
    # does: the common controls 6, aware of each monitor's density.
    target_link_libraries(${target} PRIVATE quorvexmanifest)
    # Under Wine a start of the program costs more than most tests take: one
    # ctest test a suite (cmake/gtestsuites.cmake), listed when ctest runs.
    # Every test's window takes the foreground of the one Wine desktop, and
    # with it Windows' keyboard focus, and stands in the middle of the
    # screen: the Win32 suites, which read the focus and the pixels on the
    # screen, run alone.
    set(suitesfile "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
    file(GENERATE OUTPUT "${suitesfile}" CONTENT
      "include([=[${PROJECT_SOURCE_DIR}/cmake/gtestsuites.cmake]=])
gtestsuites([=[${CMAKE_CROSSCOMPILING_EMULATOR}]=] [=[$<TARGET_FILE:${target}>]=] [=[^Win32|QuitKey|RealBoxes]=])
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${suitesfile}")
  endfunction()

  function(quorvex_backend_missionfuzz target)
    quorvex_checkprogram(${target})
    # Under Wine a keystroke costs many times what it does on Linux: a few
    # missions of a few hundred keys, views 1 … 99, and the one seeded from
    # the clock. Costly, so ctest starts it first, beside the others.
    add_test(NAME ${target} COMMAND ${target} --missions 4 --keys 300 --view 99 --first 1 --clock yes)
    set_tests_properties(${target} PROPERTIES TIMEOUT 120 COST 1000)
  endfunction()

  function(quorvex_backend_bench target)
    target_sources(${target} PRIVATE ownrunner.cpp win32/bareview.cpp win32/clock.cpp)
    target_compile_definitions(${target} PRIVATE ${QUORVEX_WIN32_DEFINITIONS})
    target_link_libraries(${target} PRIVATE user32 gdi32)
    quorvex_checkprogram(${target})
  endfunction()

elseif(EMSCRIPTEN)
  set(QUORVEX_BACKEND web)
  set(QUORVEX_E2E OFF)
  # The game's exceptions (a setting that is no number, say) are caught in
  # the browser too, and a message box waits while the page runs on: every
  # object is built for both.
  add_compile_options(-fexceptions)
  add_link_options(-fexceptions)
  # Four pixels a step where the painter and the page's copy of the view
  # work four at a time: WebAssembly's 128-bit SIMD, in every browser since
  # 2023.
  add_compile_options(-msimd128)
  # Copies and fills of memory the engine carries out natively
  # (memory.copy, memory.fill: bulk memory, in every browser since 2021):
  # the painter hands it each pixel row of the view to copy.
  add_compile_options(-mbulk-memory)

  # A program of checks: a page run in headless Chromium
  # (testsupport/web/run.py; cmake/webpage.cmake).
  function(quorvex_checkprogram target)
    quorvex_webchecks(${target})
  endfunction()

  function(quorvex_backend_platform target)
    # The controls are elements of the page, in C++ with the JavaScript they
    # need beside them (page.js).
    target_sources(${target} PRIVATE
      platform/web/application.cpp
      platform/web/controlhandle.h
      platform/web/controls.cpp
      platform/web/desktop.h
      platform/web/messages.cpp
      platform/web/page.h
      platform/posix/files.cpp
      platform/web/testhooks.h)
  endfunction()

  function(quorvex_backend_testsupport target)
    # The page's events.
    target_sources(${target} PRIVATE web/webdriver.cpp)
  endfunction()

  function(quorvex_backend_tests target)
    # A page of checks in headless Chromium; the golden games are built into
    # it, at the path the replay reads them from.
    quorvex_checkprogram(${target})
    target_link_options(${target} PRIVATE
      "SHELL:--embed-file ${CMAKE_CURRENT_SOURCE_DIR}/golden@${CMAKE_CURRENT_SOURCE_DIR}/golden")
    # A start of the page costs a browser's start, more than all its checks
    # take together: one ctest test for them all, its output naming each.
    add_test(NAME ${target} COMMAND ${target})
  endfunction()

  function(quorvex_backend_missionfuzz target)
    quorvex_checkprogram(${target})
    # The fuzzed missions are played beside the Linux program's, and their
    # summaries compared (e2e/web/samefuzz.sh): no ctest test.
  endfunction()

  function(quorvex_backend_bench target)
    target_sources(${target} PRIVATE ownrunner.cpp web/bareview.cpp web/clock.cpp)
    # A page run by testsupport/web/run.py, as the checks' pages are, built
    # as the game's page is: with Asyncify, which instruments the game's
    # code.
    quorvex_checkprogram(${target})
    quorvex_asyncify(${target})
  endfunction()

else()
  set(QUORVEX_BACKEND qt)
  # The end-to-end tests drive the Linux program in a virtual X server.
  set(QUORVEX_E2E ON)
  find_package(Qt6 REQUIRED COMPONENTS Widgets)

  # A program of checks is a program like any other.
  function(quorvex_checkprogram target)
  endfunction()

  function(quorvex_backend_platform target)
    target_sources(${target} PRIVATE
      platform/qt/accessibility.cpp
      platform/qt/application.cpp
      platform/qt/boxplacement.cpp platform/qt/boxplacement.h
      platform/qt/controlhandle.h
      platform/qt/controls.cpp
      platform/qt/desktop.h
      platform/qt/messages.cpp
      platform/qt/qtrect.h
      platform/posix/files.cpp
      platform/qt/quitkey.cpp
      platform/qt/widgets.cpp platform/qt/widgets.h)
    target_link_libraries(${target} PRIVATE Qt6::Widgets)
  endfunction()

  function(quorvex_backend_testsupport target)
    # Qt's test events.
    find_package(Qt6 REQUIRED COMPONENTS Test Widgets)
    target_sources(${target} PRIVATE qt/qtdriver.cpp qt/testaccess.h)
    target_link_libraries(${target} PRIVATE Qt6::Widgets Qt6::Test)
  endfunction()

  function(quorvex_backend_tests target)
    find_package(Qt6 REQUIRED COMPONENTS Test Widgets)
    # The checks of the Qt backend itself: its widgets' scroll bar and
    # screen reader, its rectangles and its boxes' width.
    target_sources(${target} PRIVATE
      platform/boxplacement_test.cpp
      platform/controlsonqt_test.cpp)
    target_link_libraries(${target} PRIVATE Qt6::Widgets Qt6::Test)
    quorvex_ownedstatecheck()
    gtest_discover_tests(${target}
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
      DISCOVERY_TIMEOUT 60
      # Listed when ctest runs, so a new file in tests/golden is a new test
      # at once.
      DISCOVERY_MODE PRE_TEST)

    # Rewrites the golden games after a deliberate change of play; never a
    # test.
    add_executable(goldenrewrite app/goldenrewrite.cpp)
    target_link_libraries(goldenrewrite PRIVATE quorvexgolden)
    quorvex_warnings(goldenrewrite)
  endfunction()

  function(quorvex_backend_missionfuzz target)
    # Views 1 … 99, 2,000 keys a mission up to view 12 and fewer above.
    # In parts of 50 missions, seeds 1 … 50, 51 … 100, …, so that ctest can
    # run them side by side; the first part adds the mission seeded from
    # the clock.
    if(QUORVEX_SANITIZE)
      set(parts 4)
    else()
      set(parts 1)
    endif()
    math(EXPR last "${parts} - 1")
    foreach(part RANGE ${last})
      math(EXPR first "${part} * 50 + 1")
      if(part EQUAL 0)
        set(clock yes)
      else()
        set(clock no)
      endif()
      add_test(NAME ${target}_${part} COMMAND ${target} --missions 50 --keys 2000 --view 99 --first ${first} --clock ${clock})
      set_tests_properties(${target}_${part} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 900)
    endforeach()
  endfunction()

  function(quorvex_backend_bench target)
    # Google Benchmark runs the rows, the clock is clock.cpp.
    find_package(benchmark REQUIRED)
    target_sources(${target} PRIVATE clock.cpp libraryrunner.cpp qt/bareview.cpp startup_bench.cpp)
    target_link_libraries(${target} PRIVATE Qt6::Widgets benchmark::benchmark)

    # The start-up pair: the game's own entry (app/main.cpp, unchanged) and
    # a bare Qt program, each with the first-paint watcher linked in.
    add_executable(quorvex_startup ${PROJECT_SOURCE_DIR}/app/main.cpp firstpaint.cpp)
    target_link_libraries(quorvex_startup PRIVATE quorvexgame Qt6::Widgets)
    # The icon built in, as in the program; its pictures are drawn in the
    # top folder's build, before this uses them.
    qt_add_resources(quorvex_startup appicon PREFIX /icons BASE ${icondir} FILES ${icons})
    add_dependencies(quorvex_startup quorvexicons)
    quorvex_warnings(quorvex_startup)
    add_executable(bare_startup barewindow.cpp firstpaint.cpp)
    target_link_libraries(bare_startup PRIVATE Qt6::Widgets)
    quorvex_warnings(bare_startup)
    target_compile_definitions(${target} PRIVATE
      QUORVEX_GAME_STARTUP="$<TARGET_FILE:quorvex_startup>"
      QUORVEX_BARE_STARTUP="$<TARGET_FILE:bare_startup>")
    add_dependencies(${target} quorvex_startup bare_startup)
  endfunction()
endif()
