#pragma once
// A fresh temporary folder per test, removed afterwards, whole-file helpers, and a scoped
// environment variable (support/scoped_env.h).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "support/file_bytes.h"
#include "support/scoped_env.h"
#include "support/scratch_folder.h"
