# Reads a screenshot of the view as ImageMagick's text listing (one pixel a
# line: "x,y: (r,g,b)  #RRGGBB  ...") and prints the view as text, one line a
# row of cells, one character a cell: ' ' outside the level (black), '.'
# floor (silver), '#' wall (gray), '@' a living actor (the yellow of its body
# at column 5, row 7 of the cell, which no helmet, face or mark covers), '?'
# anything else. The square's colour is read at the cell's top-left pixel,
# which no sprite and no part of the health bar covers.
#   awk -v cells=61 -v tile=11 -f viewgrid.awk
NR > 1 {
    split($1, at, /[,:]/)
    x = at[1]; y = at[2]; colour = $3
    if (x % tile == 0 && y % tile == 0) square[x / tile, y / tile] = colour
    if (x % tile == 5 && y % tile == 7 && colour == "#FFFF00")
        body[(x - 5) / tile, (y - 7) / tile] = 1
}
END {
    for (r = 0; r < cells; r++) {
        line = ""
        for (c = 0; c < cells; c++) {
            colour = square[c, r]
            ch = colour == "#000000" ? " " : colour == "#C0C0C0" ? "." : "?"
            if (colour == "#808080") ch = "#"
            if ((c, r) in body) ch = "@"
            line = line ch
        }
        print line
    }
}
