/*
 * Registers the street art with a generator by pairing each output path with a function that
 * creates an image, paints it and writes it as a PNG. For a sprite sheet, rows from the layout
 * give the canvas size, and paintRow calls a painter once per frame; the painter turns the frame
 * number into a pose for the character's paint function. Backdrops go through writeScene and
 * speaker icons through writeIcon, which reuses the character paintings. Frame counts live in
 * layout::streets while several pose tables are fixed here, so the two must be changed together.
 */
#include "kit/Generator.h"
#include "kit/Portrait.h"

#include "StreetFolk.h"
#include "StreetScenes.h"
#include "StreetsPaint.h"

#include "core/Layout.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace streets = layout::streets;

namespace
{
using FramePainter = std::function<void(const Canvas& canvas, int frame)>;

// A sprite-sheet row: each frame painted with the cairo origin at its top-left corner, clipped.
void paintRow(const Canvas& canvas, const streets::SheetRow& row, const FramePainter& painter)
{
    cairo_t* cr = canvas.cr();
    for (int f = 0; f < row.frames; ++f)
    {
        // Each frame needs its own save and restore. Clips in cairo only ever shrink, so without
        // the restore the second frame's clip would meet the first's in an empty area and nothing
        // more would be drawn.
        cairo_save(cr);
        cairo_rectangle(cr, f * row.frameWidth, row.top, row.frameWidth, row.frameHeight);
        cairo_clip(cr);
        cairo_translate(cr, f * row.frameWidth, row.top);
        painter(canvas, f);
        cairo_restore(cr);
    }
}

CoachwomanPose coachwomanTalking(int frame)
{
    static constexpr int mouths[] = {0, 2, 1, 3, 2, 0, 1, 2, 3, 1, 0, 2, 1, 3, 1};
    CoachwomanPose pose;
    // The mouth table wraps after 15 frames, while the blinks happen only at frames 6 and 12.
    // Frame 12 gives mouth 1, a blink and, since 12 % 5 is 2, a raised brow.
    pose.mouth = mouths[frame % 15];
    pose.blink = frame == 6 || frame == 12;
    pose.brow = (frame % 5 == 2) ? 1.0 : 0.0;
    pose.whip = std::sin(frame * 0.9) * 0.8;
    return pose;
}

void writeCoachwoman(const std::string& path)
{
    const streets::SheetRow talk = streets::coachwomanTalk;
    // The talking row is the lower one, so its bottom edge sets the height; its top must be at
    // least one frame height, or the two rows overlap.
    Canvas canvas(talk.frameWidth * talk.frames, talk.top + talk.frameHeight);
    // The first row repeats the talking row, so any frame of the sheet shows her.
    const streets::SheetRow first{0, talk.frameWidth, talk.frameHeight, talk.frames};
    for (const streets::SheetRow& row : {first, talk})
        paintRow(canvas, row, [](const Canvas& c, int f) { paintCoachwoman(c, coachwomanTalking(f)); });
    canvas.writePng(path);
}

// A sheet made of the given rows, as wide as the widest and as tall as the lowest.
void writeSheet(const std::string& path, std::initializer_list<streets::SheetRow> rows,
                const FramePainter& painter)
{
    int width = 0, height = 0;
    for (const streets::SheetRow& row : rows)
    {
        // Rows may differ in length: 4 and 6 frames of 100 px give a sheet 600 px wide, with the
        // shorter row's remainder left unpainted.
        width = std::max(width, row.frameWidth * row.frames);
        height = std::max(height, row.top + row.frameHeight);
    }
    Canvas canvas(width, height);
    // A row at top 0 passes its frame numbers unchanged and any other row adds 100, so frame 3 of
    // a lower row arrives as 103. Painters that index a table directly with f therefore rely on
    // their row starting at 0, and no row may reach 100 frames.
    for (const streets::SheetRow& row : rows)
        paintRow(canvas, row, [&](const Canvas& c, int f) { painter(c, row.top == 0 ? f : f + 100); });
    canvas.writePng(path);
}

void writeSlayer(const std::string& path)
{
    // Rest, then a growl that swells and fades.
    static constexpr double growl[] = {0, 0.4, 0.75, 1, 0.85, 0.45};
    // Read in step with the table above, one entry per frame, so the row may hold at most six
    // frames. Both ends are 0, which lets the loop restart without a jump.
    static constexpr double shake[] = {0, -2, 3, -3, 2, 0};
    writeSheet(path, {streets::slayerGrowl},
               [](const Canvas& c, int f) { paintSlayer(c, growl[f], shake[f]); });
}

void writeGrandmother(const std::string& path, Grandmother who, streets::SheetRow row)
{
    writeSheet(path, {row},
               [who, frames = row.frames](const Canvas& c, int f)
               {
                   GrandmotherPose pose;
                   pose.blink = who == Grandmother::Kind && f == 1;
                   // Over four frames the grin grows through 0, 1/3 and 2/3 to 1.
                   pose.grin = who == Grandmother::Teeth ? f / 3.0 : 0.0;
                   pose.earsUp = who == Grandmother::Ears && f == 1;
                   pose.eyesRolling = who == Grandmother::Eyes && f > 0;
                   // Frame 0 looks straight ahead and the others share one full turn that starts
                   // upwards. With five frames the angles are -90, 0, 90 and 180 degrees, and the
                   // next step would be frame 1 again. The row needs at least two frames for the
                   // division.
                   pose.eyeAngle = -M_PI / 2 + (f - 1) * 2 * M_PI / (frames - 1);
                   paintGrandmother(c, who, pose);
               });
}

void writeCat(const std::string& path)
{
    static constexpr int mouths[] = {0, 1, 2, 1, 3, 2, 0, 1, 2, 3, 1, 2, 0, 3, 1, 0};
    writeSheet(path, {streets::catTalk},
               [](const Canvas& c, int f)
               {
                   CatPose pose;
                   // The table has 16 entries and does not wrap, so the row may not be longer.
                   pose.mouth = mouths[f];
                   // The paw rests at frame 0; after that the shifted sine keeps it between 0 and
                   // 1. Paw, tail and plume run at different rates so that they do not move in
                   // step.
                   pose.paw = f == 0 ? 0.0 : 0.5 + 0.5 * std::sin(f * 0.8);
                   pose.tail = std::sin(f * 0.7);
                   pose.plume = std::sin(f * 1.3);
                   pose.wink = f == 9 || f == 10;
                   paintCat(c, pose);
               });
}

void writePiper(const std::string& path)
{
    writeSheet(path, {streets::piperIdle, streets::piperPlaying},
               [](const Canvas& c, int f)
               {
                   PiperPose pose;
                   // Numbers from 100 up come from the lower, playing row, as writeSheet passes
                   // them; the remainder gives the frame within the row.
                   pose.playing = f >= 100;
                   const int n = f % 100;
                   if (pose.playing)
                   {
                       // One sine wave spans 8 frames, with its extremes at frames 2 and 6, so an
                       // 8-frame row loops smoothly.
                       pose.sway = std::sin(n * 2 * M_PI / 8);
                       pose.fingers = n;
                       pose.notes = n / 8.0;
                   }
                   else
                   {
                       // Both idle tables hold six entries, which limits the idle row to six
                       // frames.
                       static constexpr double look[] = {0, -0.8, -0.8, 0, 0.8, 0.8};
                       static constexpr double fist[] = {0, 0.2, 1, 0.3, 0.9, 0.1};
                       pose.look = look[n];
                       pose.fist = fist[n];
                       pose.sway = n % 3 == 1 ? -0.5 : (n % 3 == 2 ? 0.5 : 0.0);
                   }
                   paintPiper(c, pose);
               });
}

void writeRats(const std::string& path)
{
    writeSheet(path, {streets::ratsCharmed}, [](const Canvas& c, int f) { paintRat(c, f); });
}

void writeScene(const std::string& path, void (*painter)(const Canvas&))
{
    // The scenes use literal pixel coordinates, so a different view size would crop them or leave
    // bare edges rather than scale them.
    Canvas canvas(layout::viewWidth, layout::viewHeight);
    painter(canvas);
    canvas.writePng(path);
}

void writePoster(const std::string& path)
{
    const int w = streets::posterFrameWidth;
    // The two-frame row is built here: frame 0 carries the flute and frame 1 shows the poster
    // without it.
    writeSheet(path, {streets::SheetRow{0, w, streets::posterFrameHeight, 2}},
               [](const Canvas& c, int f) { paintPoster(c, f == 0); });
}

// A speaker icon: the character's own painting, moved and enlarged so that the face fills the
// portrait's opening.
struct IconShot
{
    const char* file;
    Rgb backdrop;
    double scale;
    Pt face; // the point of the character's frame that lands on the icon's centre
    // A plain function pointer, so the table's lambdas may not capture anything.
    void (*paint)(const Canvas&);
};

void writeIcon(const std::string& path, const IconShot& shot)
{
    writePortrait(path, shot.backdrop,
                  [&shot](const Canvas& c)
                  {
                      const double centre = layout::frame::iconSize / 2.0;
                      // The move comes before the scaling, so it is in icon pixels. A point p
                      // lands at centre + (p - face) * scale, which puts the face on the centre:
                      // for face (103, 80) at scale 1.2 the origin moves to centre - 123.6 and
                      // centre - 96.
                      cairo_translate(c.cr(), centre - shot.face.x * shot.scale,
                                      centre - shot.face.y * shot.scale);
                      cairo_scale(c.cr(), shot.scale, shot.scale);
                      shot.paint(c);
                  });
}

const IconShot iconShots[] = {
    {"Cendrillon", hex(0xb8601e), 1.2, {103, 80}, [](const Canvas& c) { paintCoachwoman(c, {}); }},
    {"Slayer", hex(0x5a1a1a), 0.9, {98, 112}, [](const Canvas& c) { paintSlayer(c, 0.3, 0); }},
    {"Gm", hex(0x6a5a8a), 1.3, {70, 98}, [](const Canvas& c) { paintGrandmother(c, Grandmother::Kind, {}); }},
    {"Chat_botte", hex(0x3a6a4a), 1.15, {92, 78}, [](const Canvas& c) { paintCat(c, {}); }},
    {"Joueur_de_flute", hex(0x8a6a2a), 1.0, {204, 118}, [](const Canvas& c) { paintPiper(c, {}); }},
};
} // namespace

void registerStreets(Generator& generator)
{
    const std::string backgrounds = "_Game/Textures/Background/";
    generator.add(backgrounds + "Intersection_1Background.png",
                  [](const std::string& p) { writeScene(p, paintFirstCrossing); });
    generator.add(backgrounds + "Petit_chaperon_rougeBackground.png",
                  [](const std::string& p) { writeScene(p, paintGrandmothersStreet); });
    generator.add(backgrounds + "Intersection_3Background.png",
                  [](const std::string& p) { writeScene(p, paintThirdCrossing); });
    generator.add(backgrounds + "poster-flute.png", writePoster);
    const std::string characters = "_Game/Textures/Charactere/";
    generator.add(characters + "Cendrillon.png", writeCoachwoman);
    generator.add(characters + "Slayer.png", writeSlayer);
    // The four sheets share one writer, so each kind must be paired with its own row, whose frame
    // count shapes the animation.
    generator.add(characters + "GM_normal.png", [](const std::string& p)
                  { writeGrandmother(p, Grandmother::Kind, streets::grandmotherNormalBlink); });
    generator.add(characters + "GM_dent.png", [](const std::string& p)
                  { writeGrandmother(p, Grandmother::Teeth, streets::grandmotherTeethGrin); });
    generator.add(characters + "GM_oreille.png", [](const std::string& p)
                  { writeGrandmother(p, Grandmother::Ears, streets::grandmotherEarsFlap); });
    generator.add(characters + "GM_yeux.png", [](const std::string& p)
                  { writeGrandmother(p, Grandmother::Eyes, streets::grandmotherEyesRoll); });
    generator.add(characters + "Chat_botte.png", writeCat);
    generator.add(characters + "Joueur de flute.png", writePiper);
    generator.add(characters + "rats.png", writeRats);
    // Capturing shot by reference is sound because it refers to an element of a static array,
    // which outlives the loop and the stored function.
    for (const IconShot& shot : iconShots)
        generator.add(std::string("_Game/Textures/Icon/") + shot.file + ".png",
                      [&shot](const std::string& p) { writeIcon(p, shot); });
}
