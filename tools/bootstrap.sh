# shellcheck shell=bash
# Shared by ./play, ./check and .ci/run (sourced, not run): installs the
# packages of tools/packages.txt that are missing, configures and builds.
# Set HEMLINE_JOBS to choose the job count (default: the cores, at most 8).

HEMLINE_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
HEMLINE_MAX_JOBS=8

# Says what the script does next, on stderr so that the game's own output stays clean.
hemline_say() { printf '==> %s\n' "$*" >&2; }

# The job count for builds and tests.
hemline_jobs() {
  if [[ -n "${HEMLINE_JOBS:-}" ]]; then
    echo "$HEMLINE_JOBS"
  else
    local cores
    cores="$(nproc)"
    echo $((cores < HEMLINE_MAX_JOBS ? cores : HEMLINE_MAX_JOBS))
  fi
}

# The package names of tools/packages.txt, comments and blank lines left out.
hemline_packages() { sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' "$HEMLINE_ROOT/tools/packages.txt"; }

# The listed packages that dpkg does not have installed.
hemline_missing_packages() {
  local -a packages
  mapfile -t packages < <(hemline_packages)
  local installed
  installed="$(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${packages[@]}" 2>/dev/null |
    awk '$2 == "installed" { print $1 }')" || true
  hemline_packages | grep -vxF -f <(printf '%s\n' "$installed") || true
}

# Installs the missing packages through apt-get, through sudo when not root.
# Never waits for input when there is no terminal or CI is set.
hemline_install_missing() {
  if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    hemline_say "not a Debian system: make sure these are installed: $(hemline_packages | tr '\n' ' ')"
    return 0
  fi
  local missing
  missing="$(hemline_missing_packages | tr '\n' ' ')"
  missing="${missing% }"
  [[ -z "$missing" ]] && return 0

  local -a as_root=()
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      hemline_say "missing packages, and no sudo to install them: run as root: apt-get install $missing"
      return 1
    fi
    as_root=(sudo)
    [[ -t 0 && -z "${CI:-}" ]] || as_root+=(-n)
  fi
  hemline_say "installing the missing packages: $missing"
  local -a apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -y -o DPkg::Lock::Timeout=600)
  # shellcheck disable=SC2086  # one word for each package
  if ! "${apt[@]}" update </dev/null || ! "${apt[@]}" install $missing </dev/null; then
    hemline_say "could not install the missing packages; as root: apt-get install $missing"
    return 1
  fi
}

# Configures a build folder with clang-19 and Ninja, unless it is configured
# already (Ninja then reruns CMake itself whenever a CMake file changes).
# Usage: hemline_configure DIR [CMAKE_ARGUMENT...]
hemline_configure() {
  local dir="$1"
  shift
  [[ -f "$dir/build.ninja" ]] && return 0
  hemline_say "configuring ${dir#"$HEMLINE_ROOT"/}"
  cmake -S "$HEMLINE_ROOT" -B "$dir" -G Ninja -DCMAKE_C_COMPILER=clang-19 -DCMAKE_CXX_COMPILER=clang++-19 "$@" >/dev/null
}

# Builds targets of a configured folder (all of them when none is named).
# Usage: hemline_build DIR [TARGET...]
hemline_build() {
  local dir="$1"
  shift
  hemline_say "building ${dir#"$HEMLINE_ROOT"/}"
  local -a targets=()
  if (($# > 0)); then targets=(--target "$@"); fi
  cmake --build "$dir" --parallel "$(hemline_jobs)" "${targets[@]}"
}
