#!/usr/bin/env bash
# Renders the drawings in resources/drawings into the application folder's default data and
# makes the speaker test sound. The outputs are committed, so a build never needs these tools
# (rsvg-convert, ImageMagick convert, sox, espeak-ng). Run it after changing a drawing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
src=$here/drawings
app=$here/appfolder
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# render DRAWING OUTPUT WIDTH HEIGHT: the output's extension picks the format.
render() {
  local in=$1 out=$app/$2 w=$3 h=$4
  sed -e "/<!--COMMON-->/r $src/common.svg" -e '/<!--COMMON-->/d' "$src/$in" >"$tmp/page.svg"
  rsvg-convert -w "$w" -h "$h" "$tmp/page.svg" -o "$tmp/page.png"
  mkdir -p "$(dirname "$out")"
  case $out in
    *.jpg) convert "$tmp/page.png" -background white -flatten -strip -quality 85 "$out" ;;
    # 24-bit Windows bitmap, the form every reader knows.
    *.bmp) convert "$tmp/page.png" -background white -flatten -strip -type TrueColor "BMP3:$out" ;;
    # Flat cartoon colours: no dithering; transparent pixels stay transparent.
    *.gif) convert "$tmp/page.png" -strip +dither -colors 255 "$out" ;;
    *) echo "unknown format: $out" >&2; exit 1 ;;
  esac
  echo "$2"
}

park="parlara picture sets/A day at the park.storypics"
render park/01-arriving.svg "$park/01 arriving at the park.jpg" 640 480
render park/02-ducks.svg "$park/02 feeding the ducks.gif" 640 480
render park/03-swings.svg "$park/03 on the swings.bmp" 480 360
render park/04-picnic.svg "$park/04 the picnic.jpg" 640 480
render park/05-ice-cream.svg "$park/05 ice cream.gif" 640 480
render park/06-going-home.svg "$park/06 going home.jpg" 640 480

kitchen="parlara picture sets/In the kitchen.storypics"
render kitchen/01-shopping.svg "$kitchen/01 the shopping.gif" 640 480
render kitchen/02-eggs.svg "$kitchen/02 cracking eggs.jpg" 640 480
render kitchen/03-flour.svg "$kitchen/03 oops.gif" 640 480
render kitchen/04-oven.svg "$kitchen/04 into the oven.bmp" 480 360
render kitchen/05-cake.svg "$kitchen/05 the birthday cake.jpg" 640 480

render nopictures.svg "nopictures.gif" 400 300
render the-end.svg "endings/The End.gif" 640 480
render star.svg "symbols/star.gif" 96 96
render heart.svg "symbols/heart.gif" 96 96
render smile.svg "symbols/smile.gif" 96 96

# The introduction picture is drawn by Qt's SVG renderer, which knows no currentColor:
# give each figure its colour here.
sed -e "/<!--COMMON-->/r $src/common.svg" -e '/<!--COMMON-->/d' "$src/intro.svg" |
  sed -e '/<g id="boy">/,/<\/g>/s/currentColor/#EF5350/' \
      -e '/<g id="girl">/,/<\/g>/s/currentColor/#7E57C2/' \
      -e '/<g id="man">/,/<\/g>/s/currentColor/#66BB6A/' \
      -e '/<g id="woman">/,/<\/g>/s/currentColor/#4FC3F7/' \
      -e 's/currentColor/#F48FB1/' >"$here/art/intro.svg"
echo "art/intro.svg"

# The speaker test: a rising three-note chime, then a friendly voice.
sox -n -r 22050 -c 1 -b 16 "$tmp/n1.wav" synth 0.22 sine 784 fade q 0.01 0.22 0.15 vol 0.4
sox -n -r 22050 -c 1 -b 16 "$tmp/n2.wav" synth 0.22 sine 988 fade q 0.01 0.22 0.15 vol 0.4
sox -n -r 22050 -c 1 -b 16 "$tmp/n3.wav" synth 0.5 sine 1175 fade q 0.01 0.5 0.4 vol 0.4
sox -n -r 22050 -c 1 -b 16 "$tmp/gap.wav" trim 0 0.25
espeak-ng -v en-gb -s 140 -p 60 -w "$tmp/voice-raw.wav" "Hello! Your speakers work."
sox "$tmp/voice-raw.wav" -r 22050 -c 1 -b 16 "$tmp/voice.wav" norm -3
sox "$tmp/n1.wav" "$tmp/n2.wav" "$tmp/n3.wav" "$tmp/gap.wav" "$tmp/voice.wav" \
  -e signed-integer -b 16 "$app/speakers work.wav" pad 0 0.2
echo "speakers work.wav"

# The program's icon at the sizes desktops look for besides the scalable one.
for size in 16 24 32 48 64 128 256; do
  mkdir -p "$here/icon/${size}x${size}"
  rsvg-convert -w "$size" -h "$size" "$here/icon/parlara.svg" -o "$here/icon/${size}x${size}/parlara.png"
  echo "icon/${size}x${size}/parlara.png"
done
