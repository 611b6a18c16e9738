#!/bin/sh
# Turns one of the guide's Markdown pages into a page of HTML that any
# browser opens offline: no script, no font or style from elsewhere, links
# between the pages pointing at their HTML, and a layout that prints on A4
# in black on white whatever the desktop's colour scheme. The pages are the
# project's own, so their few raw HTML blocks (the worksheet's room for
# answers, its page break) are kept.
#
# usage: markdown-page.sh CMARK_GFM SOURCE.md OUTPUT.html TITLE [LANGUAGE]
set -eu
cmark=$1 source=$2 output=$3 title=$4 language=${5:-en}
{
    cat <<HEAD
<!DOCTYPE html>
<html lang="$language">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>$title</title>
<style>
body { font-family: sans-serif; line-height: 1.45; max-width: 52em; margin: 1em auto; padding: 0 1em; }
img { max-width: 100%; height: auto; border: 1px solid #888; }
table { border-collapse: collapse; }
th, td { border: 1px solid #888; padding: 0.15em 0.5em; }
td:empty { height: 2em; min-width: 4em; }
code { font-size: 0.95em; }
.answer i { display: block; height: 2em; border-bottom: 1px solid #888; }
@media (prefers-color-scheme: dark) {
  body { background: #1e1e1e; color: #e8e8e8; }
  a { color: #8cb4ff; }
}
@page { size: A4; margin: 12mm 14mm; }
@media print {
  html, body { background: #fff; color: #000; }
  a { color: #000; }
  body { max-width: none; margin: 0; padding: 0; font-size: 10pt; line-height: 1.25; }
  h1 { font-size: 1.45em; margin: 0 0 0.4em; }
  h2 { font-size: 1.15em; margin: 0.7em 0 0.3em; }
  p, ul, ol, table { margin: 0.35em 0; }
  h1, h2, h3 { break-after: avoid; }
  img, table, li, .answer { break-inside: avoid; }
  th, td { border-color: #000; padding: 0.1em 0.4em; }
  td:empty { height: 1.6em; }
  table { width: 100%; }
  .answer i { height: 1.9em; border-color: #000; }
  .page-break { break-before: page; }
}
</style>
</head>
<body>
HEAD
    # Headings get the ids the project's page gives them, for the contents.
    "$cmark" --unsafe --extension table --to html "$source" |
        sed -E 's/href="([A-Za-z_-]+)\.md(#[^"]*)?"/href="\1.html\2"/g' |
        awk '
            match($0, /^<h[1-6]>.*<\/h[1-6]>$/) {
                level = substr($0, 3, 1)
                text = substr($0, 5, length($0) - 9)
                slug = tolower(text)
                gsub(/<[^>]*>/, "", slug)
                gsub(/&[a-z]+;/, "", slug)
                gsub(/[^a-z0-9 -]/, "", slug)
                gsub(/ /, "-", slug)
                printf "<h%s id=\"%s\">%s</h%s>\n", level, slug, text, level
                next
            }
            { print }'
    printf '</body>\n</html>\n'
} >"$output.part"
mv "$output.part" "$output"
