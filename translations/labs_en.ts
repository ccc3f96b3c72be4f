<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>BenchFile</name>
    <message>
        <source>λείπει ή είναι λάθος το πεδίο «%1»</source>
        <translation>the field “%1” is missing or wrong</translation>
    </message>
    <message>
        <source>δεν είναι αντικείμενο JSON</source>
        <translation>it is not a JSON object</translation>
    </message>
    <message>
        <source>άγνωστο είδος</source>
        <translation>unknown kind</translation>
    </message>
    <message>
        <source>Το αρχείο δεν ανοίγει: αντικείμενο %1 (%2): %3.</source>
        <translation>The file does not open: item %1 (%2): %3.</translation>
    </message>
    <message>
        <source>Το αρχείο δεν ανοίγει: λείπει ή είναι λάθος το πεδίο «%1».</source>
        <translation>The file does not open: the field “%1” is missing or wrong.</translation>
    </message>
    <message>
        <source>Το αρχείο δεν ανοίγει: είναι μεγαλύτερο από %1 MB.</source>
        <translation>The file does not open: it is larger than %1 MB.</translation>
    </message>
    <message>
        <source>Το αρχείο δεν ανοίγει: δεν είναι JSON ή είναι κομμένο (γραμμή %1).</source>
        <translation>The file does not open: it is not JSON or it is cut short (line %1).</translation>
    </message>
    <message>
        <source>Το αρχείο δεν ανοίγει: δεν είναι αρχείο πάγκου.</source>
        <translation>The file does not open: it is not a bench file.</translation>
    </message>
    <message>
        <source>Το αρχείο δεν ανοίγει: γράφτηκε από νεότερη έκδοση του προγράμματος (μορφή %1, αυτή διαβάζει έως τη %2).</source>
        <translation>The file does not open: it was written by a newer version of the program (format %1; this one reads up to %2).</translation>
    </message>
    <message>
        <source>Το αρχείο δεν ανοίγει: είναι πάγκος του άλλου εργαστηρίου.</source>
        <translation>The file does not open: it is a bench of the other lab.</translation>
    </message>
    <message>
        <source>Το αρχείο δεν ανοίγει: έχει %1 αντικείμενα, περισσότερα από %2.</source>
        <translation>The file does not open: it has %1 items, more than %2.</translation>
    </message>
    <message>
        <source>Πάγκοι του εργαστηρίου (*.%1)</source>
        <translation>Benches of the lab (*.%1)</translation>
    </message>
    <message>
        <source>Ο πάγκος δεν αποθηκεύτηκε στο «%1»: %2.</source>
        <translation>The bench was not saved to “%1”: %2.</translation>
    </message>
    <message>
        <source>Το αρχείο «%1» δεν ανοίγει: %2.</source>
        <translation>The file “%1” does not open: %2.</translation>
    </message>
    <message>
        <source>λείπει το πεδίο «%1»</source>
        <translation>the field “%1” is missing</translation>
    </message>
    <message>
        <source>άγνωστο πεδίο «%1»</source>
        <translation>unknown field “%1”</translation>
    </message>
    <message>
        <source>δεν υπάρχει σε αυτό το εργαστήριο</source>
        <translation>there is none in this lab</translation>
    </message>
    <message>
        <source>Το αρχείο δεν ανοίγει: ο πάγκος πρέπει να έχει ακριβώς έναν κάδο απορριμμάτων.</source>
        <translation>The file does not open: the bench must have exactly one waste bin.</translation>
    </message>
    <message>
        <source>περιέχει περισσότερα από όσα χωράει</source>
        <translation>it holds more than it can take</translation>
    </message>
    <message>
        <source>ο όγκος του δεν είναι το υγρό συν το αδιάλυτο στερεό</source>
        <translation>its volume is not the liquid plus the undissolved solid</translation>
    </message>
    <message>
        <source>έχει περισσότερη αιθανόλη από υγρό</source>
        <translation>it has more ethanol than liquid</translation>
    </message>
    <message>
        <source>έχει περισσότερο αδιάλυτο στερεό από όσο στερεό του έβαλαν</source>
        <translation>it has more undissolved solid than solid was put in</translation>
    </message>
    <message>
        <source>η μάζα του δεν είναι του γυαλιού συν του περιεχομένου</source>
        <translation>its mass is not the glass plus the contents</translation>
    </message>
    <message>
        <source>άγνωστος κωδικός περιεχομένου</source>
        <translation>unknown contents code</translation>
    </message>
    <message>
        <source>άγνωστη κατάσταση περιεχομένου</source>
        <translation>unknown contents state</translation>
    </message>
    <message>
        <source>άγνωστος τρόπος μετάγγισης</source>
        <translation>unknown transfer mode</translation>
    </message>
    <message>
        <source>άγνωστο κείμενο υπόδειξης</source>
        <translation>unknown hint text</translation>
    </message>
    <message>
        <source>άγνωστο βήμα γεμίσματος</source>
        <translation>unknown filling step</translation>
    </message>
    <message>
        <source>έχει τιμή έξω από όσες παίρνει</source>
        <translation>it has a value it never takes</translation>
    </message>
    <message>
        <source>κρατά αντικείμενο που δεν μπαίνει σε αυτό</source>
        <translation>it holds an item that does not go in it</translation>
    </message>
    <message>
        <source>αδειάζει μέσα του κάτι που δεν ταιριάζει με ό,τι περιέχει</source>
        <translation>something pours into it that does not go with what it holds</translation>
    </message>
    <message>
        <source>κρατά αντικείμενο που το κρατά ήδη άλλο</source>
        <translation>it holds an item another item already holds</translation>
    </message>
</context>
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
    <message>
        <source>%1 και %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>εκτός λειτουργίας</source>
        <translation>switched off</translation>
    </message>
    <message>
        <source>χωρίς περιεχόμενο</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>%1 αδιάλυτο</source>
        <translation>%1 undissolved</translation>
    </message>
    <message>
        <source>γεμίζει</source>
        <translation>filling</translation>
    </message>
    <message>
        <source>διαλύεται</source>
        <translation>dissolving</translation>
    </message>
    <message>
        <source>ανακατεύει</source>
        <translation>stirring</translation>
    </message>
    <message>
        <source>Μετακίνηση</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Δράση σε άλλο αντικείμενο</source>
        <translation>Act on another item</translation>
    </message>
    <message>
        <source>Κλικ</source>
        <translation>Click</translation>
    </message>
    <message>
        <source>Το πληκτρολόγιο πηγαίνει στο αντικείμενο· τα βέλη το μετακινούν</source>
        <translation>The keyboard goes to the item; the arrows move it</translation>
    </message>
    <message>
        <source>Σηκώνει το αντικείμενο· Tab: ο επόμενος στόχος, Enter: δράση, Esc: επιστροφή</source>
        <translation>Takes the item up; Tab: the next target, Return: act, Esc: put back</translation>
    </message>
    <message>
        <source>Κλικ στο αντικείμενο</source>
        <translation>A click on the item</translation>
    </message>
    <message>
        <source>άχρωμο</source>
        <translation>colourless</translation>
    </message>
    <message>
        <source>καστανοκόκκινο</source>
        <translation>reddish brown</translation>
    </message>
    <message>
        <source>γαλάζιο</source>
        <translation>light blue</translation>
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
        <source>η επιλογή «%1» δεν παίρνει τιμή</source>
        <translation>the option “%1” takes no value</translation>
    </message>
    <message>
        <source>Χρήση: %1</source>
        <translation>Usage: %1</translation>
    </message>
    <message>
        <source>το παράθυρο N φορές μεγαλύτερο (%1 έως %2), για τον προβολέα</source>
        <translation>the window N times larger (%1 to %2), for a projector</translation>
    </message>
    <message>
        <source>ΓΛΩΣΣΑ</source>
        <translation>LANGUAGE</translation>
    </message>
    <message>
        <source>η γλώσσα αυτής της εκκίνησης: el ελληνικά ή en αγγλικά (χωρίς την επιλογή: όποια διαλέχτηκε στη Βοήθεια, στην αρχή ελληνικά)</source>
        <translation>the language of this start: el Greek or en English (without the option: the one chosen in Help, Greek at first)</translation>
    </message>
    <message>
        <source>αυτή η βοήθεια</source>
        <translation>this help</translation>
    </message>
    <message>
        <source>η έκδοση του προγράμματος</source>
        <translation>the program&apos;s version</translation>
    </message>
    <message>
        <source>Εικονικός εργαστηριακός πάγκος για το μάθημα της χημείας.</source>
        <translation>A virtual lab bench for chemistry lessons.</translation>
    </message>
    <message>
        <source>Στο παράθυρο: Ctrl+συν μεγεθύνει, Ctrl+πλην σμικρύνει, Ctrl+0 επαναφέρει.</source>
        <translation>In the window: Ctrl+plus magnifies, Ctrl+minus shrinks, Ctrl+0 goes back.</translation>
    </message>
    <message>
        <source>ΑΡΧΕΙΟ</source>
        <translation>FILE</translation>
    </message>
</context>
<context>
    <name>TAutosave</name>
    <message>
        <source>Να επανέλθει ο πάγκος;</source>
        <translation>Bring the bench back?</translation>
    </message>
    <message>
        <source>Το πρόγραμμα σταμάτησε απότομα την προηγούμενη φορά· ο πάγκος του κρατήθηκε.</source>
        <translation>The program stopped suddenly last time; its bench was kept.</translation>
    </message>
    <message>
        <source>Επαναφορά</source>
        <translation>Bring it back</translation>
    </message>
    <message>
        <source>Άδειος πάγκος</source>
        <translation>Empty bench</translation>
    </message>
</context>
<context>
    <name>TBalance</name>
    <message>
        <source>%1 με %2 στον δίσκο: %3</source>
        <translation>%1 with %2 on the pan: %3</translation>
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
    <message>
        <source>Βοήθεια</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Πάγκος εργαστηρίου</source>
        <translation>Lab bench</translation>
    </message>
    <message>
        <source>Σημειωματάριο εργαστηρίου</source>
        <translation>Lab notebook</translation>
    </message>
    <message>
        <source>Αποθήκευση πάγκου</source>
        <translation>Save the bench</translation>
    </message>
    <message>
        <source>Άνοιγμα πάγκου</source>
        <translation>Open a bench</translation>
    </message>
    <message>
        <source>Αναίρεση</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Επανάληψη</source>
        <translation>Redo</translation>
    </message>
</context>
<context>
    <name>TGlass250ml</name>
    <message>
        <source>κορεσμένο διάλυμα (%1)</source>
        <translation>saturated solution (%1)</translation>
    </message>
    <message>
        <source>πυκνότητα %1 g/ml</source>
        <translation>density %1 g/ml</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Βοήθεια</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Οδηγός</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>Πλήκτρα</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>Σχετικά</source>
        <translation>About</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Έκδοση %2&lt;/p&gt;&lt;p&gt;Ελεύθερο λογισμικό με την άδεια GNU General Public License, έκδοση 3 ή νεότερη (GPL-3.0-or-later): μπορείτε να το μοιράζεστε και να το αλλάζετε με τους όρους της.&lt;/p&gt;&lt;p&gt;Τις εικόνες και τους ήχους τους σχεδίασαν και τους έφτιαξαν τα εργαλεία του ίδιου του έργου (tools/artwork), με την ίδια άδεια.&lt;/p&gt;&lt;p&gt;Χρησιμοποιεί τη Qt %3 με την άδεια GNU LGPL.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Version %2&lt;/p&gt;&lt;p&gt;Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later): you may share and change it under its terms.&lt;/p&gt;&lt;p&gt;The pictures and sounds were drawn and made by the project&apos;s own tools (tools/artwork), under the same licence.&lt;/p&gt;&lt;p&gt;Uses Qt %3 under the GNU LGPL.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab: το επόμενο ή το προηγούμενο κουμπί ή αντικείμενο του πάγκου
Διάστημα ή Enter σε κουμπί: πάτημα του κουμπιού
Βέλη: μετακίνηση του αντικειμένου κατά ένα σημείο, με Shift κατά δέκα
Διάστημα: κλικ στο αντικείμενο (σταματά το άδειασμα, το κατεβάζει από τον ζυγό, βγάζει το πυκνόμετρο ή τη ράβδο)
Shift+Διάστημα: διπλό κλικ
Enter: σήκωμα του αντικειμένου για να δράσει σε άλλο· Tab ή βέλη: ο επόμενος στόχος που το δέχεται· Enter: άδειασμα, ζύγισμα, ανάδευση ή πέταγμα· Esc: επιστροφή
Delete: στον κάδο απορριμμάτων
Ctrl+S: αποθήκευση του πάγκου σε αρχείο · Ctrl+Shift+S: με άλλο όνομα · Ctrl+O: άνοιγμα αρχείου
Ctrl+Z: αναίρεση · Ctrl+Shift+Z, Ctrl+Y: επανάληψη
Ctrl+συν, Ctrl+πλην, Ctrl+0: μεγέθυνση του παραθύρου
F1: αυτή η βοήθεια · F9: το σημειωματάριο εργαστηρίου · Ctrl+C σε αυτό: αντιγραφή των επιλεγμένων γραμμών
Ctrl+Q, Ctrl+W: κλείσιμο</source>
        <translation>Tab, Shift+Tab: the next or the previous button or item of the bench
Space or Enter on a button: presses the button
Arrows: move the item by one point, with Shift by ten
Space: a click on the item (stops the pouring, takes it off the balance, takes out the probe or the rod)
Shift+Space: a double click
Enter: takes up the item to act on another; Tab or arrows: the next target that takes it; Enter: pour, weigh, stir or throw away; Esc: back
Delete: into the waste bin
Ctrl+S: save the bench in a file · Ctrl+Shift+S: under another name · Ctrl+O: open a file
Ctrl+Z: undo · Ctrl+Shift+Z, Ctrl+Y: redo
Ctrl+plus, Ctrl+minus, Ctrl+0: magnify the window
F1: this help · F9: the lab notebook · Ctrl+C in it: copies the selected rows
Ctrl+Q, Ctrl+W: close</translation>
    </message>
</context>
<context>
    <name>TNotebook</name>
    <message>
        <source>διαλύεται</source>
        <translation>dissolves</translation>
    </message>
    <message>
        <source>διαλύεται λίγο</source>
        <translation>dissolves a little</translation>
    </message>
    <message>
        <source>δεν διαλύεται</source>
        <translation>does not dissolve</translation>
    </message>
    <message>
        <source>Χρόνος</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Καταγραφή</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>Το σημειωματάριο δεν αποθηκεύτηκε στο «%1»: %2.</source>
        <translation>The notebook was not saved to “%1”: %2.</translation>
    </message>
    <message>
        <source>Τιμή</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Μονάδα</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Σημειωματάριο εργαστηρίου</source>
        <translation>Lab notebook</translation>
    </message>
    <message>
        <source>Καταγραφές</source>
        <translation>Entries</translation>
    </message>
    <message>
        <source>Πίνακας διαλυτότητας</source>
        <translation>Solubility table</translation>
    </message>
    <message>
        <source>Εξαγωγή CSV…</source>
        <translation>Export CSV…</translation>
    </message>
    <message>
        <source>Εξαγωγή PDF…</source>
        <translation>Export PDF…</translation>
    </message>
    <message>
        <source>Σημειωματάριο</source>
        <translation>Notebook</translation>
    </message>
    <message>
        <source>Πίνακες CSV (*.csv)</source>
        <translation>CSV tables (*.csv)</translation>
    </message>
    <message>
        <source>Έγγραφα PDF (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
    <message>
        <source>Ο πάγκος επανέρχεται στην επόμενη εκκίνηση</source>
        <translation>The bench comes back at the next start</translation>
    </message>
</context>
<context>
    <name>TNoteTaker</name>
    <message>
        <source>Προστέθηκε: %1</source>
        <translation>Added: %1</translation>
    </message>
    <message>
        <source>Πετάχτηκε στον κάδο: %1</source>
        <translation>Thrown into the bin: %1</translation>
    </message>
    <message>
        <source>Ο πάγκος καθαρίστηκε</source>
        <translation>The bench was cleared</translation>
    </message>
    <message>
        <source>%2 → %3: %4 %5 (%1)</source>
        <translation>%2 → %3: %4 %5 (%1)</translation>
    </message>
</context>
<context>
    <name>TNotebook</name>
    <message>
        <source>διαλύεται</source>
        <translation>dissolves</translation>
    </message>
    <message>
        <source>διαλύεται λίγο</source>
        <translation>dissolves a little</translation>
    </message>
    <message>
        <source>δεν διαλύεται</source>
        <translation>does not dissolve</translation>
    </message>
</context>
<context>
    <name>TPycnometer</name>
    <message>
        <source>%1 στο %2: %3</source>
        <translation>%1 in %2: %3</translation>
    </message>
</context>
<context>
    <name>TTube</name>
    <message>
        <source>διαλύθηκε όλο</source>
        <translation>dissolved fully</translation>
    </message>
    <message>
        <source>δεν διαλύθηκε</source>
        <translation>did not dissolve</translation>
    </message>
    <message>
        <source>διαλύθηκε εν μέρει, έμειναν αδιάλυτα %1 g</source>
        <translation>dissolved partly, %1 g stayed undissolved</translation>
    </message>
    <message>
        <source>%1: %2, χρώμα %3</source>
        <translation>%1: %2, colour %3</translation>
    </message>
</context>
</TS>
