// SPDX-License-Identifier: GPL-3.0-or-later
// The man of the reward scenes: white on black, about 14 pixels wide and 24
// rows tall. He walks to the right in three poses, turns to face the viewer and
// raises his right arm (on the viewer's right) in six steps.
#include "rewards/figure_frames.h"

#include "rewards/sprites.h"

namespace {

// Drawn in front of each walking pose: wipes the column the man just left.
constexpr char BLANK_ART[] =
    "........"
    "........"
    "........"
    "........"
    "........"
    "........"
    "........"
    "........"
    "........"
    "........"
    "........"
    "........"
    "........"
    "........"
    "........"
    "........"
    "........"
    "........"
    "........"
    "........"
    "........"
    "........"
    "........"
    "........";
// The template numbers are the run's width in cells of eight pixels and its height in rows; the
// call's numbers are the cell and row where it starts inside the figure.
constexpr auto BLANK = make_run<1, 24>(0, 0, BLANK_ART);

// Within a walk cycle the man moves by shifting inside the art: his head starts at pixel 3 here, 6
// in the next pose and 9 in the third. The scenes then go one column (8 pixels) right, which puts
// it at 11, so the steps are 3, 3 and 2 pixels.
constexpr char WALK_PASS_ART[] =
    "....wwww........"
    "...wwwwww......."
    "...wwww.w......."
    "...wwwwww......."
    "...wwwwww......."
    "....wwww........"
    ".....ww........."
    "....wwww........"
    "...wwwwww......."
    "...wwwwww......."
    "...wwwwwww......"
    "...wwww.ww......"
    "...wwww.ww......"
    "...wwww..ww....."
    "....www..ww....."
    "....wwww........"
    "....wwwww......."
    "....ww.ww......."
    "...ww..ww......."
    "...ww..ww......."
    "..ww...ww......."
    "..ww...ww......."
    "...w...ww......."
    "...w...wwww.....";
constexpr auto WALK_PASS = make_run<2, 24>(1, 0, WALK_PASS_ART);

constexpr char WALK_STEP_ART[] =
    ".......wwww....."
    "......wwwwww...."
    "......wwww.w...."
    "......wwwwww...."
    "......wwwwww...."
    ".......wwww....."
    "........ww......"
    ".......wwww....."
    "......wwwwww...."
    ".....wwwwwwww..."
    ".....wwwwww.ww.."
    "....ww.wwww.ww.."
    "....ww.wwww..ww."
    "...ww..wwww..ww."
    "...w...wwww....."
    ".......wwww....."
    "......wwwwww...."
    "......ww..ww...."
    ".....ww....ww..."
    ".....ww....ww..."
    "....ww......ww.."
    "....ww......ww.."
    "...ww.......ww.."
    "...w........wwww";
constexpr auto WALK_STEP = make_run<2, 24>(1, 0, WALK_STEP_ART);

constexpr char WALK_STRIDE_ART[] =
    "..........wwww.........."
    ".........wwwwww........."
    ".........wwww.w........."
    ".........wwwwww........."
    ".........wwwwww........."
    "..........wwww.........."
    "...........ww..........."
    "..........wwww.........."
    ".........wwwwww........."
    "........wwwwwwwww......."
    ".......ww.wwww.www......"
    "......ww..wwww..www....."
    ".....ww...wwww...www...."
    ".....w....wwww....ww...."
    "..........wwww.........."
    ".........wwwwww........."
    "........www..www........"
    ".......www....www......."
    "......www......www......"
    ".....www........www....."
    "....www..........www...."
    "...www............ww...."
    "..www.............ww...."
    "..ww..............wwww..";
// The legs no longer fit in two cells, so this pose fills cells 1..3. The next cycle, drawn one
// column on, covers the same three with its blank run and two-cell pose; moving on by two columns
// would leave a trail.
constexpr auto WALK_STRIDE = make_run<3, 24>(1, 0, WALK_STRIDE_ART);

constexpr char FACING_ART[] =
    "..........wwww.........."
    ".........w.ww.w........."
    ".........wwwwww........."
    ".........w.ww.w........."
    ".........ww..ww........."
    "..........wwww.........."
    "...........ww..........."
    ".......wwwwwwwwww......."
    "......ww.wwwwww.ww......"
    "......ww.wwwwww.ww......"
    "......ww.wwwwww.ww......"
    "......ww.wwwwww.ww......"
    "......ww.wwwwww.ww......"
    "......ww.wwwwww.ww......"
    "......ww.wwwwww.ww......"
    "......ww.wwwwww.ww......"
    ".........wwwwww........."
    ".........ww..ww........."
    ".........ww..ww........."
    ".........ww..ww........."
    ".........ww..ww........."
    ".........ww..ww........."
    ".........ww..ww........."
    "........www..www........";
// Starts at cell 0, unlike the walking poses, to cover the last stride: a stride drawn at column
// 16 fills columns 17..19, and so does this run drawn at 17.
constexpr auto FACING = make_run<3, 24>(0, 0, FACING_ART);

// The arms cover the column right of the body; each wipes the arm before it.
constexpr char ARM_DOWN_OUT_ART[] =
    "ww......"
    ".ww....."
    ".ww....."
    "..ww...."
    "..ww...."
    "...ww..."
    "...ww..."
    "....ww..";
// Replaces just the hanging arm, rows 8..15 of cell 2; the shoulder pixel in row 7 stays.
constexpr auto ARM_DOWN_OUT = make_run<1, 8>(2, 8, ARM_DOWN_OUT_ART);

constexpr char ARM_LOW_ART[] =
    "........"
    "........"
    "........"
    "........"
    "........"
    "........"
    "........"
    "www....."
    ".wwww..."
    "...wwww."
    ".....www"
    "......ww"
    "........"
    "........"
    "........"
    "........";
// Sixteen rows, because the arm now starts at row 7 while the old one must be wiped down to row
// 15.
constexpr auto ARM_LOW = make_run<1, 16>(2, 0, ARM_LOW_ART);

constexpr char ARM_LEVEL_ART[] =
    "........"
    "........"
    "........"
    "........"
    "........"
    "........"
    "wwwwwwww"
    "wwwwwwww"
    "........"
    "........"
    "........"
    "........"
    "........"
    "........"
    "........"
    "........";
constexpr auto ARM_LEVEL = make_run<1, 16>(2, 0, ARM_LEVEL_ART);

constexpr char ARM_UP_OUT_ART[] =
    "........"
    "........"
    "........"
    "......ww"
    "....wwww"
    "..wwww.."
    "wwww...."
    "ww......";
// Eight rows are enough from here on: the level arm lay in rows 6 and 7, and its own blank rows
// cleared what was below.
constexpr auto ARM_UP_OUT = make_run<1, 8>(2, 0, ARM_UP_OUT_ART);

// Row 0 stays empty: the rocket's first erase passes over it.
constexpr char ARM_STEEP_ART[] =
    "........"
    "....ww.."
    "....ww.."
    "...ww..."
    "...ww..."
    "..ww...."
    ".ww....."
    "ww......";
constexpr auto ARM_STEEP = make_run<1, 8>(2, 0, ARM_STEEP_ART);

// The hand ends under the bar that the finale draws on the row above.
constexpr char ARM_UP_ART[] =
    "..wwww.........."
    "..wwww.........."
    "..ww............"
    "..ww............"
    "..ww............"
    "..ww............"
    ".ww............."
    "ww..............";
constexpr auto ARM_UP = make_run<2, 8>(2, 0, ARM_UP_ART);

// Taking off one header for each of the eleven runs leaves the pixel data. The runs hold 336 cell
// rows (192 for the walk and its blank, 72 facing, 72 for the arms) at two bytes each, which gives
// 672. A new run must be added to the sum, the 11 and the total.
static_assert(sizeof BLANK.bytes + sizeof WALK_PASS.bytes + sizeof WALK_STEP.bytes +
                      sizeof WALK_STRIDE.bytes + sizeof FACING.bytes + sizeof ARM_DOWN_OUT.bytes +
                      sizeof ARM_LOW.bytes + sizeof ARM_LEVEL.bytes + sizeof ARM_UP_OUT.bytes +
                      sizeof ARM_STEEP.bytes + sizeof ARM_UP.bytes - 11 * RUN_HEADER_BYTES ==
                  672,
              "the figure's pixel data is 672 bytes");

// A frame is a list of runs ended by a null pointer, as no length is stored with it.
constexpr const SpriteRun* FRAME_0[] = {BLANK.bytes, WALK_PASS.bytes, nullptr};
constexpr const SpriteRun* FRAME_1[] = {BLANK.bytes, WALK_STEP.bytes, nullptr};
constexpr const SpriteRun* FRAME_2[] = {BLANK.bytes, WALK_STRIDE.bytes, nullptr};
constexpr const SpriteRun* FRAME_3[] = {FACING.bytes, nullptr};
// The arm frames hold no body and must follow frame 3 in order: going from frame 5 straight to 7
// would leave the low arm's rows 8..11 on the screen, since frame 7 covers only rows 0..7.
constexpr const SpriteRun* FRAME_4[] = {ARM_DOWN_OUT.bytes, nullptr};
constexpr const SpriteRun* FRAME_5[] = {ARM_LOW.bytes, nullptr};
constexpr const SpriteRun* FRAME_6[] = {ARM_LEVEL.bytes, nullptr};
constexpr const SpriteRun* FRAME_7[] = {ARM_UP_OUT.bytes, nullptr};
constexpr const SpriteRun* FRAME_8[] = {ARM_STEEP.bytes, nullptr};
constexpr const SpriteRun* FRAME_9[] = {ARM_UP.bytes, nullptr};

}  // namespace

// The scenes loop over these by index, 0..2 for the walk and upwards from 3 for the turn and the
// arm, so the entries must stay in the order of the movement.
const Sprite FIGURE_FRAMES[10] = {FRAME_0, FRAME_1, FRAME_2, FRAME_3, FRAME_4,
                                  FRAME_5, FRAME_6, FRAME_7, FRAME_8, FRAME_9};
