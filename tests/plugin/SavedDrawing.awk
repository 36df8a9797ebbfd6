# Judges the paths of saved drawings with plain arithmetic of its own, one path a line as the stand-in writes them.
#   awk -v check=fillet -v radius=R -v corners="X,Y,UX,UY,VX,VY ..." DRAWING
#       each corner (X, Y), whose edges leave it along the unit vectors U and V, is rounded by an arc of radius R;
#   awk -v check=blank -v growth=G FACE PATHS
#       the one black path of PATHS is a closed contour that does not cross itself, surrounds the face of FACE (its
#       path named "face") and spans the face's box grown by G on every side, and every edge of the face is a red line;
#   awk -v check=box PATHS
#       prints the box of the black paths: left, top, right, bottom.
# It prints what fails and exits with 1 then.

# Reads the path data of a line into the nodes X[1..N], Y[1..N]. A node that starts a subpath has FIRST set; the others
# end a segment from the node before, a cubic one when CUBIC is set, with its handles in AX, AY and BX, BY.
function read_path(line,    d, tokens, count, i, command, start) {
    N = 0
    if (!match(line, / d="[^"]*"/)) return
    d = substr(line, RSTART + 4, RLENGTH - 5)
    gsub(/[MLCZ]/, " & ", d)
    count = split(d, tokens, " ")
    for (i = 1; i <= count; ) {
        command = tokens[i++]
        if (command == "Z") {
            if (X[N] != X[start] || Y[N] != Y[start]) add_node(X[start], Y[start], 0, 0)
        } else if (command == "C") {
            add_node(tokens[i + 4], tokens[i + 5], 0, 1)
            AX[N] = tokens[i] + 0; AY[N] = tokens[i + 1] + 0; BX[N] = tokens[i + 2] + 0; BY[N] = tokens[i + 3] + 0
            i += 6
        } else {
            add_node(tokens[i], tokens[i + 1], command == "M", 0)
            if (command == "M") start = N
            i += 2
        }
    }
}

function add_node(x, y, first, cubic) {
    ++N
    X[N] = x + 0; Y[N] = y + 0; FIRST[N] = first; CUBIC[N] = cubic
}

function fail(text) {
    print text
    failed = 1
}

# Within a micrometre, far below what a machine cuts.
function near(x1, y1, x2, y2) {
    return distance(x1, y1, x2, y2) < 1e-3
}

function distance(x1, y1, x2, y2) {
    return sqrt((x1 - x2) ^ 2 + (y1 - y2) ^ 2)
}

# Twice the signed area of the triangle A, B, P.
function turn(ax, ay, bx, by, px, py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax)
}

function on_segment(px, py, ax, ay, bx, by,    span, along) {
    span = distance(ax, ay, bx, by)
    if (span == 0) return near(px, py, ax, ay)
    along = ((px - ax) * (bx - ax) + (py - ay) * (by - ay)) / span
    return along > -1e-6 && along < span + 1e-6 && abs(turn(ax, ay, bx, by, px, py)) / span < 1e-6
}

function abs(value) {
    return value < 0 ? -value : value
}

# Where the point lies against the polygon of the nodes PX, PY [1..M], closed: 1 inside, 0 on it, -1 outside.
function side(px, py,    i, inside) {
    for (i = 2; i <= M; ++i) if (on_segment(px, py, PX[i - 1], PY[i - 1], PX[i], PY[i])) return 0
    for (i = 2; i <= M; ++i) {
        if ((PY[i - 1] > py) == (PY[i] > py)) continue
        if (PX[i - 1] + (py - PY[i - 1]) * (PX[i] - PX[i - 1]) / (PY[i] - PY[i - 1]) > px) inside = !inside
    }
    return inside ? 1 : -1
}

# Segments i and j of the polygon PX, PY cross where each one's ends lie strictly on both sides of the other.
function cross(i, j,    a, b, c, d) {
    a = turn(PX[i - 1], PY[i - 1], PX[i], PY[i], PX[j - 1], PY[j - 1])
    b = turn(PX[i - 1], PY[i - 1], PX[i], PY[i], PX[j], PY[j])
    c = turn(PX[j - 1], PY[j - 1], PX[j], PY[j], PX[i - 1], PY[i - 1])
    d = turn(PX[j - 1], PY[j - 1], PX[j], PY[j], PX[i], PY[i])
    return (a > 1e-9 && b < -1e-9 || a < -1e-9 && b > 1e-9) && (c > 1e-9 && d < -1e-9 || c < -1e-9 && d > 1e-9)
}

function black(line) {
    return line ~ /stroke="#000000"/
}

function grow_box(    i) {
    for (i = 1; i <= N; ++i) {
        if (!BOXED || X[i] < LEFT) LEFT = X[i]
        if (!BOXED || X[i] > RIGHT) RIGHT = X[i]
        if (!BOXED || Y[i] < TOP) TOP = Y[i]
        if (!BOXED || Y[i] > BOTTOM) BOTTOM = Y[i]
        BOXED = 1
    }
}

# A fillet of the radius at a corner K whose edges leave along U and V: a cubic from the tangent point on one edge to
# that on the other, its handles along the edges, and its points no nearer the arc's centre than the arc and no further
# than the 1.8 % by which the guide says that the curve bulges beyond it.
function check_fillet(    list, count, c, part, kx, ky, ux, uy, vx, vy, half, reach, found, p) {
    count = split(corners, list, " ")
    for (c = 1; c <= count; ++c) {
        split(list[c], part, ",")
        kx = part[1]; ky = part[2]; ux = part[3]; uy = part[4]; vx = part[5]; vy = part[6]
        half = atan2(abs(ux * vy - uy * vx), ux * vx + uy * vy) / 2
        reach = radius / (sin(half) / cos(half))
        OX = kx + (ux + vx) / distance(ux + vx, uy + vy, 0, 0) * radius / sin(half)
        OY = ky + (uy + vy) / distance(ux + vx, uy + vy, 0, 0) * radius / sin(half)
        found = 0
        for (p = 1; p <= PATHCOUNT; ++p) {
            read_path(PATHS[p])
            found += fillets(kx, ky, kx + reach * ux, ky + reach * uy, kx + reach * vx, ky + reach * vy)
        }
        if (found != 1) fail(found " fillets of radius " radius " at " kx "," ky)
    }
}

# The fillets of the path just read at the corner K from T to S, round the centre OX, OY.
function fillets(kx, ky, tx, ty, sx, sy,    i, found, t, u, mx, my, away) {
    for (i = 2; i <= N; ++i) {
        if (near(X[i], Y[i], kx, ky)) fail("the corner " kx "," ky " is still sharp")
        if (!CUBIC[i] || FIRST[i]) continue
        if (!(near(X[i - 1], Y[i - 1], tx, ty) && near(X[i], Y[i], sx, sy)) &&
            !(near(X[i - 1], Y[i - 1], sx, sy) && near(X[i], Y[i], tx, ty)))
            continue
        ++found
        if (!on_segment(AX[i], AY[i], X[i - 1], Y[i - 1], kx, ky) || !on_segment(BX[i], BY[i], X[i], Y[i], kx, ky))
            fail("the fillet at " kx "," ky " leaves its edges at an angle")
        for (t = 0.125; t < 1; t += 0.125) {
            u = 1 - t
            mx = u ^ 3 * X[i - 1] + 3 * u * u * t * AX[i] + 3 * u * t * t * BX[i] + t ^ 3 * X[i]
            my = u ^ 3 * Y[i - 1] + 3 * u * u * t * AY[i] + 3 * u * t * t * BY[i] + t ^ 3 * Y[i]
            away = distance(mx, my, OX, OY) / radius
            if (away < 1 - 1e-6 || away > 1.02) fail("the fillet at " kx "," ky " lies " away " R from its centre")
        }
    }
    return found
}

# Whether a red line runs from A to B, either way.
function folded(ax, ay, bx, by,    i) {
    for (i = 1; i <= FOLDS; ++i) {
        if (near(LX[i], LY[i], ax, ay) && near(KX[i], KY[i], bx, by)) return 1
        if (near(LX[i], LY[i], bx, by) && near(KX[i], KY[i], ax, ay)) return 1
    }
    return 0
}

function check_blank(    i, j, mx, my) {
    if (FACES != 1) return fail("the drawing holds " FACES + 0 " faces")
    if (CONTOURS != 1) return fail("the blank has " CONTOURS + 0 " black paths")
    if (!near(PX[1], PY[1], PX[M], PY[M])) fail("the contour is open")
    for (i = 2; i <= M; ++i) {
        for (j = i + 1; j <= M; ++j) if (cross(i, j)) fail("the contour crosses itself at its segments " i " and " j)
    }
    if (!near(LEFT, TOP, FL - growth, FT - growth) || !near(RIGHT, BOTTOM, FR + growth, FB + growth))
        fail("the blank spans " LEFT " " TOP " " RIGHT " " BOTTOM)
    for (i = 1; i <= FN; ++i) {
        if (side(FX[i], FY[i]) < 0) fail("the face's corner " FX[i] "," FY[i] " lies outside the contour")
        if (i == 1) continue
        mx = (FX[i - 1] + FX[i]) / 2
        my = (FY[i - 1] + FY[i]) / 2
        if (side(mx, my) <= 0) fail("the middle of the face's edge " mx "," my " is not inside the contour")
        if (!folded(FX[i - 1], FY[i - 1], FX[i], FY[i]))
            fail("no fold along the face's edge " FX[i - 1] "," FY[i - 1] " to " FX[i] "," FY[i])
    }
}

check == "blank" && FNR == NR && /id="face"/ {
    read_path($0)
    ++FACES
    for (i = 1; i <= N; ++i) { FX[i] = X[i]; FY[i] = Y[i] }
    FN = N
    grow_box()
    FL = LEFT; FT = TOP; FR = RIGHT; FB = BOTTOM
    BOXED = 0
    next
}
check == "blank" && FNR == NR { next }
/^<path/ && black($0) {
    read_path($0)
    ++CONTOURS
    for (i = 1; i <= N; ++i) { PX[i] = X[i]; PY[i] = Y[i] }
    M = N
    grow_box()
}
/^<path/ && /stroke="#ff0000"/ {
    read_path($0)
    for (i = 2; i <= N; ++i) {
        if (FIRST[i]) continue
        ++FOLDS
        LX[FOLDS] = X[i - 1]; LY[FOLDS] = Y[i - 1]; KX[FOLDS] = X[i]; KY[FOLDS] = Y[i]
    }
}
check == "fillet" && /^<path/ { PATHS[++PATHCOUNT] = $0 }
END {
    if (check == "fillet") check_fillet()
    if (check == "blank") check_blank()
    if (check == "box") print LEFT, TOP, RIGHT, BOTTOM
    exit failed
}
