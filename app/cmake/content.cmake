list(APPEND ORVANE_APP_SOURCES
    content/blocktext.cpp
    content/blocktext.h
    content/builtinnames.cpp
    content/builtinnames.h
    content/countnumber.h
    content/palette.cpp
    content/palette.h
    content/steptext.cpp
    content/steptext.h
    content/timeformat.cpp
    content/timeformat.h
    content/translationcatalogue.cpp
    content/translationcatalogue.h
)
list(APPEND ORVANE_APP_SOURCES
    content/mood.cpp
    content/mood.h
    content/moodcueinfo.cpp
    content/moodcueinfo.h
    content/moodvariety.cpp
    content/moodvariety.h
)
