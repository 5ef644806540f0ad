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
# A phone photo of 3000 x 4000, stored lying on its side with EXIF orientation 6.
"$pack" saver -o "$out/glimmer-demo-upright.scr" --title "Glimmerbox Upright Demo" \
  --keep-proportions --gradient '#10204a' '#000000' "$assets/photo-upright.jpg"

echo "== $out/glimmer-demo.scr"
"$pack" inspect "$out/glimmer-demo.scr"
echo
echo "== $out/glimmer-demo-setup.exe"
"$pack" inspect "$out/glimmer-demo-setup.exe"

# Run both programs the way a user meets them, in a private display (Wine in Xvfb), and
# keep screenshots in out/demo/. Nothing is installed: the installer is left with Esc.
shots() {
  . tests/e2e/lib/wine-session.sh build/win64
  local saver="$out/glimmer-demo.scr" title="Glimmerbox Demo" window

  e2e_start "$out/glimmer-demo-setup.exe"
  window=$(e2e_wait_window "$title Setup" 30)
  sleep 0.5
  import -window "$window" -display "$DISPLAY" "$out/setup-window.png"
  caption setup-window.png "The installer, proposing the Windows directory."
  e2e_key Escape
  e2e_wait_exit 10 || true

  # Studio with the demo pictures, the title typed; closed without saving.
  local pictures=()
  for file in "$assets"/0*.*; do pictures+=("$(windows_path "$file")"); done
  e2e_start build/win64/bin/studio.exe "${pictures[@]}"
  window=$(e2e_wait_window "\\*Untitled - Glimmerbox Studio" 30)
  e2e_focus "$window"
  e2e_key alt+t
  e2e_type "$title"
  sleep 0.5
  import -window "$window" -display "$DISPLAY" "$out/studio.png"
  caption studio.png "Glimmerbox Studio with the demo pictures and the title typed: each picture's type, pixel size and file size, the preview showing the first picture as the saver will, the settings and photo options beside them."
  e2e_key alt+F4
  e2e_focus "$(e2e_wait_window "Glimmerbox Studio" 10)"
  e2e_key alt+n
  e2e_wait_exit 10 || true

  # The configuration panel, then its About window (five tabs lead to "About...").
  e2e_start "$saver" /c
  window=$(e2e_wait_window "$title" 30)
  sleep 0.5
  import -window "$window" -display "$DISPLAY" "$out/config-panel.png"
  caption config-panel.png "The saver's configuration panel (/c) with the package's settings."
  e2e_key Tab Tab Tab Tab Tab space
  window=$(e2e_wait_window "About" 10)
  sleep 0.3
  import -window "$window" -display "$DISPLAY" "$out/about-window.png"
  caption about-window.png "The About window, opened from the panel: title and author text."
  e2e_key Return
  sleep 0.3
  e2e_key Escape
  e2e_wait_exit 10 || true

  # Full screen for a few seconds: two successive pictures, then a mouse move ends it.
  e2e_mouse_move 512 384
  e2e_start "$saver" /s
  e2e_wait_window "$title" 30 >/dev/null
  sleep 1
  e2e_screenshot "$out/fullscreen-1.png"
  caption fullscreen-1.png "Full screen (/s): the first picture on the gradient."
  sleep 3
  e2e_screenshot "$out/fullscreen-2.png"
  caption fullscreen-2.png "Full screen a few seconds later: the next picture."
  e2e_mouse_move 600 450
  e2e_wait_exit 10 || true

  # The preview, 152 by 112 as the display settings show it. Wine shows no pixels of a
  # child window that belongs to another program, so the picture is taken inside the
  # process that draws it: a helper runs the saver's window code on a preview area of
  # its own.
  "$E2E_WINE" build/win64/bin/glimmer-demo-preview.exe "$(windows_path "$saver")" \
    "$(windows_path "$E2E_TMP/preview.bmp")" >"$E2E_TMP/preview.log" 2>&1 ||
    { cat "$E2E_TMP/preview.log" >&2; exit 1; }
  "$E2E_CONVERT" "$E2E_TMP/preview.bmp" "$out/preview.png"
  caption preview.png "The preview (/p), 152 by 112 pixels, as the display settings show it."

  # The phone photo, turned upright as its EXIF orientation says, and shown whole.
  e2e_mouse_move 512 384
  e2e_start "$out/glimmer-demo-upright.scr" /s
  e2e_wait_window "Glimmerbox Upright Demo" 30 >/dev/null
  sleep 1
  e2e_screenshot "$out/photo-upright.png"
  caption photo-upright.png "A 3000 x 4000 phone photo stored on its side (EXIF orientation 6), with Keep proportions: whole and upright, the background beside it"
  e2e_mouse_move 600 450
  e2e_wait_exit 10 || true

  ls "$out"/*.png
}

windows_path() { echo "Z:$(realpath "$1" | tr / '\\')"; }

# One caption per screenshot, in the order taken; index.html shows them all.
captions=$(mktemp)
trap 'rm -f "$captions"' EXIT
caption() { printf '%s\t%s\n' "$1" "$2" >>"$captions"; }

write_index() {
  local file text
  {
    printf '<!DOCTYPE html>\n<html lang="en">\n<head><meta charset="utf-8">'
    printf '<title>Glimmerbox demo</title>\n'
    printf '<style>body{font-family:sans-serif;max-width:1100px;margin:2em auto}'
    printf 'figure{margin:0 0 2.5em}img{max-width:100%%;border:1px solid #888}</style>\n'
    printf '</head>\n<body>\n<h1>Glimmerbox demo</h1>\n'
    printf '<p>The demo saver and its installer, run under Wine as a user meets them.</p>\n'
    while IFS=$'\t' read -r file text; do
      printf '<figure><img src="%s" alt="%s"><figcaption>%s</figcaption></figure>\n' \
        "$file" "$text" "$text"
    done <"$captions"
    printf '</body>\n</html>\n'
  } >"$out/index.html"
  echo "$out/index.html"
}

(shots)

# The configuration panel on a 144-dpi display, in a Wine prefix of its own.
shots_144dpi() {
  export GLIMMER_WINEPREFIX=$PWD/build/win64/wineprefix-dpi144
  . tests/e2e/lib/wine-session.sh build/win64
  "$E2E_WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1
  e2e_start "$out/glimmer-demo.scr" /c
  local window
  window=$(e2e_wait_window "Glimmerbox Demo" 30)
  sleep 0.5
  import -window "$window" -display "$DISPLAY" "$out/config-panel-144dpi.png"
  e2e_key Escape
  e2e_wait_exit 10 || true
  caption config-panel-144dpi.png "The configuration panel at 144 DPI, laid out from the same 96-DPI table"
  ls "$out/config-panel-144dpi.png"
}
(shots_144dpi)
# A camera's 4000 x 3000 photo with Keep proportions, full screen on a 1280 x 720 display:
# shown whole, white frame and all, with the gradient beside it.
photo_whole() {
  export GLIMMER_SCREEN=1280x720
  . tests/e2e/lib/wine-session.sh build/win64
  local saver="$out/glimmer-demo-photo.scr"
  "$pack" saver -o "$saver" --title "Glimmerbox Photo Demo" --keep-proportions \
    --gradient '#10204a' '#000000' "$assets/photo-4000x3000.jpg"
  e2e_mouse_move 640 360
  e2e_start "$saver" /s
  e2e_wait_window "Glimmerbox Photo Demo" 30 >/dev/null
  sleep 1
  e2e_screenshot "$out/photo-whole.png"
  e2e_mouse_move 700 400
  e2e_wait_exit 10 || true
  caption photo-whole.png "A 4000 x 3000 photo with Keep proportions on a 1280 x 720 screen: whole, in shape, the background beside it"
  ls "$out/photo-whole.png"
}
(photo_whole)
# The full-screen show once more, on two monitors side by side.
two_monitors() {
  . tests/e2e/lib/dual-session.sh build/win64
  e2e_mouse_move 640 400
  e2e_start "$out/glimmer-demo.scr" /s
  e2e_wait_window "Glimmerbox Demo" 30 >/dev/null
  sleep 1
  e2e_screenshot "$out/fullscreen-two-monitors.png"
  e2e_mouse_move 700 450
  e2e_wait_exit 10 || true
  caption fullscreen-two-monitors.png "The full-screen show on two monitors side by side, each with its own picture"
  ls "$out/fullscreen-two-monitors.png"
}
(two_monitors)
write_index
