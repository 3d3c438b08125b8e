/*
 * Emits the one definition of each comparison the header declares.
 */
#include "support/gtest_once.h"

QN7_GTEST_INSTANCES(template)
