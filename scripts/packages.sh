# The Debian packages the program is built with, and those its tests also need.
BUILD_PACKAGES=(
    g++ make cmake qt6-base-dev qt6-base-dev-tools libgl-dev fonts-liberation
    libxcb1-dev pkgconf                          # the clipboard's hand-over to a clipboard manager at QUIT
    qt6-tools-dev qt6-l10n-tools                 # the window's translations: Qt6LinguistTools, lrelease
    cmark-gfm                                    # docs/: the teacher's guide and worksheet as HTML
    libpulse-dev                                 # the sound plugin: the counter's clicks on the desktop's sound server
)
TEST_PACKAGES=(
    xvfb xauth                                   # the screen-reader and desktop tests, the start-up benchmark
    desktop-file-utils libxml2-utils             # the package test: desktop-file-validate, xmllint; the worksheets' words
    appstream man-db                             # the package test: appstreamcli, lexgrog
    python3-pyatspi at-spi2-core dbus-daemon     # the screen-reader test over AT-SPI
    orca                                         # the screen reader itself, listening to a whole experiment
    weston qt6-wayland                           # the desktop test: a Wayland desktop, Qt's Wayland platform
    xdotool imagemagick                          # the desktop test: mouse and keys, a shot of the bare X screen
    xclip                                        # the desktop test: the clipboard as another X client reads it
    qt6-translations-l10n                        # the translation test: Qt's own words for the message box's button
    locales                                      # localedef and the definitions of the locales the tests run under
    python3                                      # the layer test of the sources
    iproute2 nftables                            # the class network's tests: namespaces joined by veth pairs, lossy links
    pulseaudio pulseaudio-utils                  # the sound test: a sound server of its own, its sink recorded by parec
)
# The locales the tests run the program under: each language it speaks, an
# English desktop, and Turkish, whose dotless i trips case conversions.
TEST_LOCALES=(
    en_US.UTF-8 de_DE.UTF-8 fr_FR.UTF-8 pl_PL.UTF-8 nb_NO.UTF-8 pt_BR.UTF-8 tr_TR.UTF-8
    es_ES.UTF-8 it_IT.UTF-8 nl_NL.UTF-8
)
