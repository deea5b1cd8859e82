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

# The SCORM 1.2 run-time that learning management systems use, in which the tests run the SCORM
# packages: the npm package scorm-again, pinned, unpacked into the tools folder outside the source
# tree (ORVANDEL_TOOLS, default /opt/orvandel-tools).
scorm_runtime="${ORVANDEL_TOOLS:-/opt/orvandel-tools}/scorm-again-3.4.3"
if [ ! -f "$scorm_runtime/dist/scorm12.js" ]; then
  packed="$(mktemp -d)"
  (cd "$packed" && npm pack --silent scorm-again@3.4.3 >/dev/null)
  mkdir -p "$scorm_runtime"
  tar -xzf "$packed"/scorm-again-3.4.3.tgz -C "$scorm_runtime" --strip-components=1
  rm -rf "$packed"
fi
