#!/bin/sh
# Turns one of the guide's Markdown pages into a page of HTML that any
# browser opens offline: no script, no font or style from elsewhere, links
# between the pages pointing at their HTML, and a layout that prints on A4.
#
# usage: markdown-page.sh CMARK_GFM SOURCE.md OUTPUT.html TITLE
set -eu
cmark=$1 source=$2 output=$3 title=$4
{
    cat <<HEAD
<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>$title</title>
<style>
body { font-family: sans-serif; line-height: 1.45; max-width: 52em; margin: 1em auto; padding: 0 1em; }
img { max-width: 100%; height: auto; border: 1px solid #888; }
table { border-collapse: collapse; }
th, td { border: 1px solid #888; padding: 0.15em 0.5em; }
td:empty { height: 2em; }
code { font-size: 0.95em; }
@media (prefers-color-scheme: dark) {
  body { background: #1e1e1e; color: #e8e8e8; }
  a { color: #8cb4ff; }
}
@page { size: A4; margin: 15mm; }
@media print {
  body { max-width: none; margin: 0; padding: 0; font-size: 10.5pt; line-height: 1.3; }
  h1, h2, h3 { break-after: avoid; }
  img, table, li { break-inside: avoid; }
}
</style>
</head>
<body>
HEAD
    # Headings get the ids the project's page gives them, for the contents.
    "$cmark" --extension table --to html "$source" |
        sed -E 's/href="([a-z-]+)\.md(#[^"]*)?"/href="\1.html\2"/g' |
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
