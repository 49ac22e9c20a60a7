# The pygame side of pygame_bench: the same scenes as the vemo side, at 320x240 under the
# dummy video driver. Prints one line per scene and target: the scene's name, the target
# and the median CPU time of one frame (clearing the target and drawing the scene) in
# milliseconds.
#
#   /usr/bin/python3 scenes.py FONT FRAMES
#
# Targets: "screen" is what set_mode((320, 240), 0, 16) gives a pygame game, with sprites
# made with convert_alpha() as pygame games make them; under the dummy driver pygame's
# screen is 32-bit whatever depth is asked for. "rgb565" is a 16-bit RGB565 surface of the
# same size with the sprites as they were made, the pixel format vemo draws on.
import os
import sys
import time

os.environ["SDL_VIDEODRIVER"] = "dummy"
os.environ["PYGAME_HIDE_SUPPORT_PROMPT"] = "1"
import pygame

font_path, frames = sys.argv[1], int(sys.argv[2])
LINE = "Sphinx of black quartz, judge my vow now"

pygame.display.init()
pygame.font.init()
display = pygame.display.set_mode((320, 240), 0, 16)
rgb565 = pygame.Surface((320, 240), 0, 16)
if (rgb565.get_bitsize(), rgb565.get_masks()[:3]) != (16, (0xF800, 0x07E0, 0x001F)):
    sys.exit("no RGB565 surface: %d bits, masks %s" % (rgb565.get_bitsize(), rgb565.get_masks()))


def pattern(w, h):
    s = pygame.Surface((w, h), pygame.SRCALPHA, 32)
    for y in range(h):
        for x in range(w):
            s.set_at((x, y), ((x * 37) % 256, (y * 53) % 256, (x * y * 11) % 256, ((x + y) * 29) % 256))
    return s


font = pygame.font.Font(font_path, 12)
white = (255, 255, 255)
black = (0, 0, 0)


def scenes(target, img32, img8):
    blit, render = target.blit, font.render
    prerendered = render(LINE, True, white)

    def images32():
        for i in range(1, 2001):
            blit(img32, (i % 288, (i * 7) % 208))

    def images8():
        for i in range(1, 2001):
            blit(img8, (i % 312, (i * 7) % 232))

    def texts():
        # A line of text from its characters to the pixels, as vemo's print does it.
        for i in range(1, 101):
            blit(render(LINE, True, white), (0, i % 220))

    def prerendered_texts():
        for i in range(1, 101):
            blit(prerendered, (0, i % 220))

    return (("images32", images32), ("images8", images8), ("texts", texts),
            ("prerendered", prerendered_texts))


img32, img8 = pattern(32, 32), pattern(8, 8)
for target_name, target, sprites in (("screen", display, (img32.convert_alpha(), img8.convert_alpha())),
                                     ("rgb565", rgb565, (img32, img8))):
    for name, scene in scenes(target, *sprites):
        times = []
        for f in range(frames + 2):
            t0 = time.process_time()
            target.fill(black)
            scene()
            t1 = time.process_time()
            if f >= 2:  # the first frames warm the caches
                times.append(t1 - t0)
        times.sort()
        print(name, target_name, times[len(times) // 2] * 1000.0)
        sys.stdout.flush()
