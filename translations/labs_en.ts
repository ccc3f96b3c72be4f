<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Lab</name>
    <message>
        <source>Κάδος απορριμμάτων</source>
        <translation>Waste bin</translation>
    </message>
    <message>
        <source>Διαλυτότητα ουσιών</source>
        <translation>Solubility of substances</translation>
    </message>
    <message>
        <source>Διαλύματα</source>
        <translation>Solutions</translation>
    </message>
</context>
<context>
    <name>LabMain</name>
    <message>
        <source>%1: δεν βρέθηκε οθόνη για να ανοίξει το παράθυρο (δείτε το DISPLAY ή το WAYLAND_DISPLAY).</source>
        <translation>%1: no display to open the window on (see DISPLAY or WAYLAND_DISPLAY).</translation>
    </message>
</context>
<context>
    <name>LabOptions</name>
    <message>
        <source>περιττό όρισμα «%1»</source>
        <translation>unexpected argument “%1”</translation>
    </message>
    <message>
        <source>άγνωστη επιλογή «%1»</source>
        <translation>unknown option “%1”</translation>
    </message>
    <message>
        <source>η επιλογή «%1» θέλει τιμή</source>
        <translation>the option “%1” needs a value</translation>
    </message>
    <message>
        <source>η μεγέθυνση «%1» δεν είναι ακέραιος από %2 έως %3</source>
        <translation>the zoom “%1” is not a whole number from %2 to %3</translation>
    </message>
    <message>
        <source>Χρήση: %1 [--zoom N] [--lang ΓΛΩΣΣΑ] [--help] [--version]
</source>
        <translation>Usage: %1 [--zoom N] [--lang LANGUAGE] [--help] [--version]
</translation>
    </message>
    <message>
        <source>Εικονικός εργαστηριακός πάγκος για το μάθημα της χημείας.

  --zoom N     το παράθυρο N φορές μεγαλύτερο (%1 έως %2), για τον προβολέα
  --lang en    στα αγγλικά (χωρίς αυτό: στα ελληνικά)
  --help       αυτή η βοήθεια
  --version    η έκδοση του προγράμματος

Στο παράθυρο: Ctrl+συν μεγεθύνει, Ctrl+πλην σμικρύνει, Ctrl+0 επαναφέρει.
</source>
        <translation>A virtual lab bench for chemistry lessons.

  --zoom N     the window N times larger (%1 to %2), for a projector
  --lang en    in English (without it: in Greek)
  --help       this help
  --version    the program's version

In the window: Ctrl+plus magnifies, Ctrl+minus shrinks, Ctrl+0 goes back.
</translation>
    </message>
</context>
<context>
    <name>TChildForm</name>
    <message>
        <source>Καθάρισμα εργαστηρίου</source>
        <translation>Clear the bench</translation>
    </message>
    <message>
        <source>Υλικά εργαστηρίου</source>
        <translation>Lab materials</translation>
    </message>
</context>
</TS>
