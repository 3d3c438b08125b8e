#pragma once
// The standard library's regular expressions over std::string, compiled once and optimised for
// every test (tests/support/regex_once.cpp): a test file that matches would otherwise compile
// their templates unoptimised into its unity group, some 0.5 s of compile time a group, and run
// them at that speed. Elsewhere than in GNU's library each file instantiates them as usual.
#include <regex>
#include <string>

#if defined(__GLIBCXX__)
#define QN7_REGEX_INSTANCES(kind)                                                                       \
  kind class std::basic_regex<char>;                                                                    \
  kind class std::regex_traits<char>;                                                                   \
  kind class std::match_results<std::string::const_iterator>;                                           \
  kind class std::regex_iterator<std::string::const_iterator>;                                          \
  kind class std::__detail::_Scanner<char>;                                                             \
  kind class std::__detail::_Compiler<std::regex_traits<char>>;                                         \
  kind bool std::__detail::__regex_algo_impl(std::string::const_iterator, std::string::const_iterator,  \
                                             std::smatch&, const std::regex&,                           \
                                             std::regex_constants::match_flag_type,                     \
                                             std::__detail::_RegexExecutorPolicy, bool);                \
  kind std::back_insert_iterator<std::string> std::__regex_replace(                                     \
      std::back_insert_iterator<std::string>, std::string::const_iterator, std::string::const_iterator, \
      const std::regex&, const char*, std::size_t, std::regex_constants::match_flag_type);
QN7_REGEX_INSTANCES(extern template)
#endif
