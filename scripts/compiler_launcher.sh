# Sourced by the build scripts: compiles through ccache when the machine has it, with the
# sloppiness under which ccache caches the forms' precompiled header too.
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  sloppiness="$(ccache -k sloppiness 2>/dev/null || true)"
  export CCACHE_SLOPPINESS="${sloppiness:+$sloppiness,}pch_defines,time_macros"
fi
