/*
 * Instantiates the templates whose implicit instantiation the header's extern declarations
 * suppress.
 */
#include "support/regex_once.h"

#if defined(__GLIBCXX__)
QN7_REGEX_INSTANCES(template)
#endif
