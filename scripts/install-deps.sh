#!/usr/bin/env bash
# Installs the Debian 12 packages that the build, the programs and the tests need; skips what is
# already installed. Run as root or through sudo.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config lld
  g++-mingw-w64-x86-64
  qt6-base-dev qt6-multimedia-dev libgl-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-tools
  libsqlite3-dev libjpeg-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  fonts-dejavu-core fonts-liberation2
  qpdf poppler-utils zip unzip unrtf espeak-ng
  chromium chromium-driver php-cli nodejs curl libcrypt-dev
  xvfb xdotool
  libxml2-utils
  xdg-utils shared-mime-info libfile-mimeinfo-perl
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if ((${#missing[@]} > 0)); then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
