# The Debian packages the program is built with, and those its tests also need.
BUILD_PACKAGES=(g++ make cmake qt6-base-dev qt6-base-dev-tools libgl-dev fonts-liberation)
TEST_PACKAGES=(libbenchmark-dev xvfb xauth x11-apps imagemagick desktop-file-utils dpkg-dev libxml2-utils file
               python3-pyatspi at-spi2-core dbus-daemon)
