#!/usr/bin/env bash
# The main job: compose a demo saver and a demo installer from the project's own
# pictures into out/demo/ and show what they hold.
set -euo pipefail
cd "$(dirname "$0")/.."
out=out/demo
pack=build/native/bin/glimmerpack
assets=build/native/demo-assets
mkdir -p "$out"

"$pack" saver -o "$out/glimmer-demo.scr" \
  --title "Glimmerbox Demo" \
  --description $'Pictures drawn by the Glimmerbox build itself.\nMove the mouse or press a key to end the show.' \
  --url "https://glimmerbox.example/demo" \
  --seconds 3 --gradient '#10204a' '#000000' --sound "$assets/chime.wav" \
  "$assets"/0*.*
"$pack" setup -o "$out/glimmer-demo-setup.exe" --saver "$out/glimmer-demo.scr"

echo "== $out/glimmer-demo.scr"
"$pack" inspect "$out/glimmer-demo.scr"
echo
echo "== $out/glimmer-demo-setup.exe"
"$pack" inspect "$out/glimmer-demo-setup.exe"

# Show the installer the way a user meets it, in a private display, and keep a picture
# of its window. Esc leaves without installing.
shots() {
  . tests/e2e/lib/wine-session.sh build/win64
  e2e_start "$out/glimmer-demo-setup.exe"
  local window
  window=$(e2e_wait_window "Glimmerbox Demo Setup" 30)
  sleep 0.5
  import -window "$window" -display "$DISPLAY" "$out/setup-window.png"
  e2e_key Escape
  e2e_wait_exit 10 || true
  echo "saved $out/setup-window.png"
}
(shots)
