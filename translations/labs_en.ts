<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>FontFamilies</name>
    <message>
        <source>%1: λείπει η γραμματοσειρά «%2»· οι ενδείξεις γράφονται με «%3», που έχει άλλα πλάτη.</source>
        <translation>%1: the font “%2” is missing; readings are drawn in “%3”, whose widths differ.</translation>
    </message>
    <message>
        <source>%1: λείπει η γραμματοσειρά «%2»· οι ενδείξεις γράφονται με «%3», που έχει άλλα πλάτη (στο Debian τα ίδια πλάτη δίνει το πακέτο %4).</source>
        <translation>%1: the font “%2” is missing; readings are drawn in “%3”, whose widths differ (on Debian the package %4 gives the same widths).</translation>
    </message>
</context>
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
    <message>
        <source>Κιμωλία (θρυμματισμένη)</source>
        <translation>Chalk (crushed)</translation>
    </message>
    <message>
        <source>Θειικός χαλκός (γαλαζόπετρα)</source>
        <translation>Copper sulfate (blue vitriol)</translation>
    </message>
    <message>
        <source>Αιθανόλη (οινόπνευμα)</source>
        <translation>Ethanol (alcohol)</translation>
    </message>
    <message>
        <source>Ιώδιο</source>
        <translation>Iodine</translation>
    </message>
    <message>
        <source>Χλωριούχο νάτριο (αλάτι)</source>
        <translation>Sodium chloride (salt)</translation>
    </message>
    <message>
        <source>Νερό</source>
        <translation>Water</translation>
    </message>
    <message>
        <source>Οινόπνευμα</source>
        <translation>Alcohol</translation>
    </message>
    <message>
        <source>Αλάτι</source>
        <translation>Salt</translation>
    </message>
    <message>
        <source>Ζάχαρη</source>
        <translation>Sugar</translation>
    </message>
    <message>
        <source>Κιμωλία</source>
        <translation>Chalk</translation>
    </message>
    <message>
        <source>Δοκιμαστικός σωλήνας</source>
        <translation>Test tube</translation>
    </message>
    <message>
        <source>Ογκομετρικός κύλινδρος 10ml</source>
        <translation>Graduated cylinder 10 ml</translation>
    </message>
    <message>
        <source>Ράβδος ανάδευσης</source>
        <translation>Stirring rod</translation>
    </message>
    <message>
        <source>Θρυμματισμένη κιμωλία</source>
        <translation>Crushed chalk</translation>
    </message>
    <message>
        <source>Αιθανόλη</source>
        <translation>Ethanol</translation>
    </message>
    <message>
        <source>Χλωριούχο νάτριο</source>
        <translation>Sodium chloride</translation>
    </message>
    <message>
        <source>Νερό, Χλωριούχο νάτριο</source>
        <translation>Water, Sodium chloride</translation>
    </message>
    <message>
        <source>Αιθανόλη, Χλωριούχο νάτριο</source>
        <translation>Ethanol, Sodium chloride</translation>
    </message>
    <message>
        <source>Νερό, Ζάχαρη</source>
        <translation>Water, Sugar</translation>
    </message>
    <message>
        <source>Αιθανόλη, Ζάχαρη</source>
        <translation>Ethanol, Sugar</translation>
    </message>
    <message>
        <source>Νερό, Ιώδιο</source>
        <translation>Water, Iodine</translation>
    </message>
    <message>
        <source>Αιθανόλη, Ιώδιο</source>
        <translation>Ethanol, Iodine</translation>
    </message>
    <message>
        <source>Θειικός χαλκός</source>
        <translation>Copper sulfate</translation>
    </message>
    <message>
        <source>Νερό, Θειικός χαλκός</source>
        <translation>Water, Copper sulfate</translation>
    </message>
    <message>
        <source>Αιθανόλη, Θειικός χαλκός</source>
        <translation>Ethanol, Copper sulfate</translation>
    </message>
    <message>
        <source>Νερό, Θρυμματισμένη κιμωλία</source>
        <translation>Water, Crushed chalk</translation>
    </message>
    <message>
        <source>Νερό, Κιμωλία</source>
        <translation>Water, Chalk</translation>
    </message>
    <message>
        <source>Αιθανόλη, Θρυμματισμένη κιμωλία</source>
        <translation>Ethanol, Crushed chalk</translation>
    </message>
    <message>
        <source>Αιθανόλη, Κιμωλία</source>
        <translation>Ethanol, Chalk</translation>
    </message>
    <message>
        <source>Ποτήρι 250 ml</source>
        <translation>Beaker 250 ml</translation>
    </message>
    <message>
        <source>Ογκομετρικός κύλινδρος 100 ml</source>
        <translation>Graduated cylinder 100 ml</translation>
    </message>
    <message>
        <source>Ηλεκτρονικός ζυγός</source>
        <translation>Electronic balance</translation>
    </message>
    <message>
        <source>Ηλεκτρονικό πυκνόμετρο</source>
        <translation>Electronic concentration probe</translation>
    </message>
    <message>
        <source>Γυάλινη ράβδος</source>
        <translation>Glass rod</translation>
    </message>
    <message>
        <source>Νερό, Αλάτι</source>
        <translation>Water, Salt</translation>
    </message>
    <message>
        <source>Αιθανόλη, Αλάτι</source>
        <translation>Ethanol, Salt</translation>
    </message>
    <message>
        <source>Νερό, Αιθανόλη</source>
        <translation>Water, Ethanol</translation>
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
  --version    the program&apos;s version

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
