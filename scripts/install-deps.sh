#!/usr/bin/env bash
# Installs every Debian package Ferrow One needs to build, run and test.
# Idempotent: when everything is present it returns within a second.
set -euo pipefail

BUILD_PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
  qt6-pdf-dev qt6-positioning-dev qt6-multimedia-dev qt6-webengine-dev
  qt6-webchannel-dev qt6-charts-dev qt6-5compat-dev qt6-httpserver-dev
  qt6-websockets-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools
  qtkeychain-qt6-dev libcrypto++-dev libqpdf-dev libxlsxwriter-dev
  libminizip-dev libexpat1-dev libsqlite3-dev libcpp-httplib-dev nlohmann-json3-dev
  libsodium-dev libssl-dev libgtest-dev libbenchmark-dev
  libstb-dev libsimdjson-dev qpdf mold
  # clang with its sanitizer and libFuzzer runtimes and the symbolizer of
  # their reports: the sanitizer and fuzz build (scripts/sanitize.sh).
  clang-14 libclang-rt-14-dev llvm-14
)
RUNTIME_PACKAGES=(
  libqt6sql6-sqlite qt6-image-formats-plugins qt6-qpa-plugins
  qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
  qml6-module-qtquick-layouts qml6-module-qtquick-window qml6-module-qtquick-shapes
  qml6-module-qtquick-dialogs qml6-module-qt-labs-folderlistmodel qml6-module-qt-labs-qmlmodels
  qml6-module-qtquick-pdf qml6-module-qt-labs-animation qml6-module-qtwebengine
  qml6-module-qtwebengine-controlsdelegates qml6-module-qtwebchannel
  qml6-module-qtcharts qml6-module-qtpositioning qml6-module-qtmultimedia
  qml6-module-qttest qml6-module-qt-labs-settings qml6-module-qt-labs-platform
  qml6-module-qt5compat-graphicaleffects gstreamer1.0-plugins-base
  gstreamer1.0-plugins-good fonts-roboto fonts-paratype fonts-noto-color-emoji
  tzdata
)
HEADLESS_PACKAGES=(
  xvfb xauth dbus gnome-keyring libsecret-tools libgl1-mesa-dri imagemagick
  x11-utils poppler-utils
  # the clock of scripts/test-any-day.sh
  faketime
)

wanted=("${BUILD_PACKAGES[@]}" "${RUNTIME_PACKAGES[@]}" "${HEADLESS_PACKAGES[@]}")
missing=()
installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${wanted[@]}" 2>/dev/null | awk '$4=="installed"{print $1}' || true)
for p in "${wanted[@]}"; do
  grep -qx "$p" <<<"$installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing ${#missing[@]} packages: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# Script libraries from npm that the build carries as resources.
bash "$(dirname "$0")/fetch-chartjs.sh"
bash "$(dirname "$0")/fetch-jsdifflib.sh"
bash "$(dirname "$0")/fetch-libphonenumber.sh"
bash "$(dirname "$0")/fetch-map-libraries.sh"
