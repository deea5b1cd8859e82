# The runs of an author's moves on the page window (editsequence.h), for the page tests and the page
# window's fuzz target, on the page tests' fakes of the main window and the inspector.
add_library(editor_pageedits STATIC ${CMAKE_CURRENT_LIST_DIR}/editsequence.cpp)
target_include_directories(editor_pageedits PUBLIC ${CMAKE_CURRENT_LIST_DIR})
if(ORVANDEL_FUZZ)
  # The fuzz build makes no test libraries: the fakes are built here.
  target_sources(editor_pageedits PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../../pageobjects/support/fakepropertypanel.cpp)
  target_include_directories(editor_pageedits PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../../pageobjects/support
                                                      ${CMAKE_CURRENT_LIST_DIR}/../../support)
  target_link_libraries(editor_pageedits PUBLIC editor_page pageobjects_kinds Qt6::Test)
else()
  target_link_libraries(editor_pageedits PUBLIC pageobjects_testsupport Qt6::Test)
endif()
orvandel_warnings(editor_pageedits)
