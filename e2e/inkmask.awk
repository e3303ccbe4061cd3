# Reads a crop of a screenshot as ImageMagick's text listing and prints its
# ink as text, to compare the log's lines with known ones exactly:
#   convert SHOT -crop ... txt:- | awk -f inkmask.awk
# '#' where the green channel is at least half, '.' elsewhere, cut to the
# rows and columns that hold ink.
NR > 1 {
    split($1, at, /[,:]/)
    x = at[1]; y = at[2]
    g = substr($3, 4, 2)
    ink[x, y] = (index("89ABCDEF", substr(g, 1, 1)) > 0)
    if (x > w) w = x
    if (y > h) h = y
    if (ink[x, y]) {
        if (left == "" || x < left) left = x
        if (x > right) right = x
        if (top == "" || y < top) top = y
        if (y > bottom) bottom = y
    }
}
END {
    if (left == "") exit
    for (y = top; y <= bottom; y++) {
        line = ""
        for (x = left; x <= right; x++) line = line (ink[x, y] ? "#" : ".")
        print line
    }
}
