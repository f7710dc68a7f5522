# Every test has a time limit, so that a fault which hangs fails its test instead of the suite.
# ORB_TEST_TIMEOUT is a few times the slowest test's normal time (the libical comparison, 6 s),
# three times that with the sanitizers; a test that needs longer sets its own TIMEOUT. Each
# add_test sets it (set_tests_properties(... TIMEOUT ${ORB_TEST_TIMEOUT})), and discovered
# GoogleTest cases get it with gtest_discover_tests(... PROPERTIES TIMEOUT ${ORB_TEST_TIMEOUT}).
set(ORB_TEST_TIMEOUT 30)
if(ORB_SANITIZE)
  math(EXPR ORB_TEST_TIMEOUT "${ORB_TEST_TIMEOUT} * 3")
endif()
