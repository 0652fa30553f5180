#!/usr/bin/env bash
# Draws the ten leisure-window pictures (our own artwork) into the folder given, by default beside
# this script, where they are kept: building does not need ImageMagick, and a test checks that the
# kept ones are what this draws. Pictures 1 and 2 are JPEG, the rest uncompressed 24-bit BMP; all
# 68 x 42 except picture 7, which is 68 x 48.
set -euo pipefail
cd "${1:-$(dirname "$0")}"
out_bmp() { local name=$1; shift; convert "$@" -alpha off -type TrueColor -compress None "BMP3:$name"; }
out_jpg() { local name=$1; shift; convert "$@" -strip -sampling-factor 4:2:0 -quality 95 "$name"; }

# 1: a sunflower on a lawn, a zombie's hand at the edge
out_jpg picture1.jpg -size 68x42 gradient:'#9fd86a'-'#3f8f2a' \
  -fill '#2f6b1f' -draw 'rectangle 0,34 67,41' \
  -fill '#3c9a2c' -draw 'line 22,20 22,36' -draw 'ellipse 17,30 5,2 0,360' \
  -fill '#f7c81e' -draw 'circle 22,15 22,5' \
  -fill '#7a4a12' -draw 'circle 22,15 22,10' \
  -fill '#8a9a86' -draw 'rectangle 50,14 58,36' -draw 'rectangle 47,14 61,18' \
  -fill '#c21818' -draw 'point 52,20' -draw 'point 56,20'

# 2: a tank on the front line under a grey sky
out_jpg picture2.jpg -size 68x42 gradient:'#b9b9a8'-'#6e6a4b' \
  -fill '#55502f' -draw 'rectangle 0,32 67,41' \
  -fill '#3d4a22' -draw 'roundrectangle 12,22 50,31 3,3' -draw 'rectangle 22,16 38,22' \
  -stroke '#3d4a22' -strokewidth 2 -draw 'line 38,18 60,14' -stroke none \
  -fill '#222222' -draw 'circle 18,31 18,28' -draw 'circle 31,31 31,28' -draw 'circle 44,31 44,28' \
  -fill '#e8702a' -draw 'circle 62,13 62,11'

# 3: a dungeon gate with a sword and a glowing stone
out_bmp picture3.bmp -size 68x42 gradient:'#2a1440'-'#0c0614' \
  -fill '#4b3b5e' -draw 'roundrectangle 20,8 48,41 12,12' \
  -fill '#0c0614' -draw 'roundrectangle 25,13 43,41 8,8' \
  -stroke '#d8d8e8' -strokewidth 2 -draw 'line 34,16 34,36' -stroke '#c89a30' -draw 'line 29,31 39,31' -stroke none \
  -fill '#62e0ff' -draw 'circle 10,12 10,8' -draw 'circle 58,12 58,8'

# 4: a flame and a drop of ice side by side
out_bmp picture4.bmp -size 34x42 gradient:'#ff9a3c'-'#a8140c' -size 34x42 gradient:'#9fe6ff'-'#1450b0' +append \
  -fill '#ffe45a' -draw 'ellipse 17,24 8,12 0,360' -fill '#ff6a00' -draw 'ellipse 17,28 5,7 0,360' \
  -fill '#ffffff' -draw 'polygon 51,10 58,26 51,34 44,26' -fill '#bfe9ff' -draw 'polygon 51,16 55,26 51,30 47,26'

# 5: a soldier's shell over a desert and a slug-shaped tank
out_bmp picture5.bmp -size 68x42 gradient:'#f6d98a'-'#c98a3a' \
  -fill '#9a6a2a' -draw 'ellipse 34,42 40,8 0,360' \
  -fill '#6b7b5a' -draw 'roundrectangle 20,20 48,33 5,5' -draw 'rectangle 28,14 40,20' \
  -stroke '#3a3a3a' -strokewidth 2 -draw 'line 40,16 56,16' -stroke none \
  -fill '#3a3a3a' -draw 'circle 26,33 26,30' -draw 'circle 42,33 42,30' \
  -fill '#d0d0d0' -draw 'roundrectangle 4,6 14,9 1,1' -fill '#ff4020' -draw 'circle 61,16 61,14'

# 6: a red car on a grey road
out_bmp picture6.bmp -size 68x42 xc:'#5a5d63' \
  -fill '#3a8a34' -draw 'rectangle 0,0 67,5' -draw 'rectangle 0,36 67,41' \
  -fill '#f0f0f0' -draw 'rectangle 2,20 12,22' -draw 'rectangle 22,20 32,22' -draw 'rectangle 42,20 52,22' -draw 'rectangle 62,20 67,22' \
  -fill '#d8161c' -draw 'roundrectangle 18,10 44,19 3,3' -fill '#8fd0ff' -draw 'rectangle 34,11 40,18' \
  -fill '#111111' -draw 'rectangle 21,8 26,10' -draw 'rectangle 36,8 41,10' -draw 'rectangle 21,19 26,21' -draw 'rectangle 36,19 41,21'

# 7: two fists meet, taller than the others
out_bmp picture7.bmp -size 68x48 gradient:'#ffce3a'-'#d0341a' \
  -fill '#ffffff' -draw 'polygon 34,6 38,18 50,14 42,24 54,30 40,30 36,42 32,30 18,34 26,24 14,16 30,18' \
  -fill '#b02020' -draw 'roundrectangle 6,18 24,32 5,5' -fill '#2040b0' -draw 'roundrectangle 44,18 62,32 5,5' \
  -fill '#7a1010' -draw 'rectangle 0,20 6,30' -fill '#102070' -draw 'rectangle 62,20 67,30'

# 8: a board of fruit pairs
out_bmp picture8.bmp -size 68x42 xc:'#f5efd8' \
  -fill '#e23a2a' -draw 'circle 9,10 9,5' -draw 'circle 42,31 42,26' \
  -fill '#ff9a1a' -draw 'circle 26,10 26,5' -draw 'circle 59,31 59,26' \
  -fill '#7a3aa8' -draw 'circle 42,10 42,5' -draw 'circle 9,31 9,26' \
  -fill '#f2d21a' -draw 'ellipse 59,10 7,4 0,360' -draw 'ellipse 26,31 7,4 0,360' \
  -stroke '#3a8a34' -strokewidth 1 -draw 'line 9,5 11,2' -draw 'line 42,26 44,23' -stroke none

# 9: a big fish about to swallow a small one
out_bmp picture9.bmp -size 68x42 gradient:'#8fdcff'-'#0b4f8a' \
  -fill '#ff8a1a' -draw 'ellipse 26,22 17,11 0,360' -draw 'polygon 42,22 54,12 54,32' \
  -fill '#0b4f8a' -draw 'polygon 9,22 17,16 17,28' \
  -fill '#ffffff' -draw 'circle 20,17 20,15' -fill '#000000' -draw 'point 20,17' \
  -fill '#f2f25a' -draw 'ellipse 6,30 4,2 0,360' -draw 'polygon 10,30 13,28 13,32' \
  -fill '#ffffff' -draw 'circle 58,6 58,5' -draw 'circle 62,10 62,9'

# 10: a paddle swinging at a cartoon rear
out_bmp picture10.bmp -size 68x42 xc:'#ffe3ec' \
  -fill '#f5a9b8' -draw 'circle 22,26 22,14' -draw 'circle 40,26 40,14' \
  -fill '#d8707f' -draw 'line 31,16 31,38' \
  -fill '#a0602a' -draw 'roundrectangle 48,2 64,14 3,3' -stroke '#a0602a' -strokewidth 3 -draw 'line 54,14 46,26' -stroke none \
  -fill '#ff3a5a' -draw 'polygon 4,4 8,8 4,12' -draw 'polygon 10,2 12,8 8,6'
