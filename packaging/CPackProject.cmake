# Read by cpack before it runs the install rules: tells them they are filling a package.
set(ENV{PARLARA_PACKAGING} 1)
