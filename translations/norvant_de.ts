<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>accessibility</name>
    <message>
        <source>element overview</source>
        <translation>Elementübersicht</translation>
    </message>
    <message>
        <source>tree picture</source>
        <translation>Baumdarstellung</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>element 1 is free, but it is always in the tree</source>
        <translation>Element 1 ist frei, gehört aber immer zum Baum</translation>
    </message>
    <message>
        <source>element %1 has a link to %2, which is not an element number</source>
        <translation>Element %1 verweist auf %2, doch das ist keine Elementnummer</translation>
    </message>
    <message>
        <source>element %1 is reached a second time, from element %2: it has two parents, or the links form a cycle</source>
        <translation>Element %1 wird von Element %2 aus ein zweites Mal erreicht: Es hat zwei Elternelemente, oder die Verweise bilden einen Kreis</translation>
    </message>
    <message>
        <source>element %1 is at the top level, but names parent %2</source>
        <translation>Element %1 steht auf der obersten Ebene, nennt aber %2 als Elternelement</translation>
    </message>
    <message>
        <source>element %1 hangs below element %2, but names parent %3</source>
        <translation>Element %1 hängt unter Element %2, nennt aber %3 als Elternelement</translation>
    </message>
    <message>
        <source>element %1 comes first among its siblings, but names previous sibling %2</source>
        <translation>Element %1 ist das erste seiner Geschwister, nennt aber %2 als vorheriges Geschwister</translation>
    </message>
    <message>
        <source>element %1 follows element %2, but names previous sibling %3</source>
        <translation>Element %1 folgt auf Element %2, nennt aber %3 als vorheriges Geschwister</translation>
    </message>
    <message>
        <source>element %1 is in the tree, but marked free</source>
        <translation>Element %1 gehört zum Baum, ist aber als frei gekennzeichnet</translation>
    </message>
    <message>
        <source>element %1 is free, but has links</source>
        <translation>Element %1 ist frei, hat aber Verweise</translation>
    </message>
    <message>
        <source>the free count is %1, but %2 elements are free</source>
        <translation>Als Zahl der freien Elemente ist %1 angegeben, frei sind aber %2</translation>
    </message>
    <message>
        <source>the journal has %1 entries, but holds at most %2</source>
        <translation>Das Journal hat %1 Einträge, fasst aber höchstens %2</translation>
    </message>
    <message>
        <source>element %1 names parent %2, but %2 does not list it</source>
        <translation>Element %1 nennt %2 als Elternelement, doch %2 führt es nicht als Kind</translation>
    </message>
    <message>
        <source>element %1 names previous sibling %2, but %2 does not name it as next</source>
        <translation>Element %1 nennt %2 als vorheriges Geschwister, doch %2 nennt es nicht als nächstes</translation>
    </message>
    <message>
        <source>element %1 is in use, but neither in the tree nor held aside by the journal</source>
        <translation>Element %1 ist belegt, aber weder im Baum noch vom Journal beiseitegelegt</translation>
    </message>
    <message>
        <source>element %1 is out of the tree, but keeps a place in the picture</source>
        <translation>Element %1 gehört nicht zum Baum, hat aber noch einen Platz im Bild</translation>
    </message>
    <message>
        <source>journal entry %1 is not an edit that Norvant records</source>
        <translation>Journaleintrag %1 ist keine Änderung, die Norvant aufzeichnet</translation>
    </message>
    <message>
        <source>journal entry %1 holds element %2 aside, but element %2 is in the tree</source>
        <translation>Journaleintrag %1 legt Element %2 beiseite, aber Element %2 gehört zum Baum</translation>
    </message>
    <message>
        <source>journal entry %1 holds element %2 aside, but element %2 is held already</source>
        <translation>Journaleintrag %1 legt Element %2 beiseite, aber Element %2 ist schon beiseitegelegt</translation>
    </message>
    <message>
        <source>journal entry %1 holds element %2 aside, but its neighbours still link to it</source>
        <translation>Journaleintrag %1 legt Element %2 beiseite, aber seine Nachbarn verweisen noch darauf</translation>
    </message>
    <message>
        <source>journal entry %1 holds element %2 aside, but element %2 is free</source>
        <translation>Journaleintrag %1 legt Element %2 beiseite, aber Element %2 ist frei</translation>
    </message>
    <message>
        <source>a linked group is pending while linking is off</source>
        <translation>Eine verknüpfte Gruppe ist noch offen, obwohl das Verknüpfen ausgeschaltet ist</translation>
    </message>
    <message>
        <source>journal entry %1 cannot be undone: undo would break the tree</source>
        <translation>Journaleintrag %1 lässt sich nicht zurücknehmen: Das würde den Baum zerstören</translation>
    </message>
    <message>
        <source>%1: the file is empty</source>
        <translation>%1: Die Datei ist leer</translation>
    </message>
    <message>
        <source>%1: the file is larger than %2 bytes, more than any tree needs</source>
        <translation>%1: Die Datei ist größer als %2 Byte, mehr als jeder Baum braucht</translation>
    </message>
    <message>
        <source>%1, line %2: the file is not UTF-8 text</source>
        <translation>%1, Zeile %2: Die Datei ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>%1: this is not a Norvant tree file</source>
        <translation>%1: Das ist keine Baumdatei von Norvant</translation>
    </message>
    <message>
        <source>%1: made by a newer Norvant: format %2</source>
        <translation>%1: Mit einer neueren Version von Norvant erstellt (Format %2)</translation>
    </message>
    <message>
        <source>%1, line %2: the file ends here, but a line &quot;%3&quot; should follow</source>
        <translation>%1, Zeile %2: Die Datei endet hier, es müsste aber eine Zeile „%3“ folgen</translation>
    </message>
    <message>
        <source>%1, line %2: this line cannot be read; its form is &quot;%3&quot;</source>
        <translation>%1, Zeile %2: Diese Zeile ist nicht lesbar; ihre Form ist „%3“</translation>
    </message>
    <message>
        <source>%1, line %2: %3 is not an element number (0 to %4)</source>
        <translation>%1, Zeile %2: %3 ist keine Elementnummer (0 bis %4)</translation>
    </message>
    <message>
        <source>%1, line %2: %3 is out of range (0 to %4)</source>
        <translation>%1, Zeile %2: %3 liegt außerhalb des Bereichs (0 bis %4)</translation>
    </message>
    <message>
        <source>%1, line %2: the record of element %3 belongs here, not that of element %4</source>
        <translation>%1, Zeile %2: Hierher gehört der Datensatz von Element %3, nicht der von Element %4</translation>
    </message>
    <message>
        <source>%1, line %2: the journal has %3 entries, but holds at most %4</source>
        <translation>%1, Zeile %2: Das Journal hat %3 Einträge, fasst aber höchstens %4</translation>
    </message>
    <message>
        <source>%1, line %2: more follows the last journal entry</source>
        <translation>%1, Zeile %2: Nach dem letzten Journaleintrag folgt noch mehr</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, Zeile %2: %3</translation>
    </message>
</context>
<context>
    <name>messages</name>
    <message>
        <source>not possible for element 1</source>
        <translation>Für Element 1 nicht möglich</translation>
    </message>
    <message>
        <source>not free element</source>
        <translation>Kein freies Element</translation>
    </message>
    <message>
        <source>no element marked</source>
        <translation>Kein Element markiert</translation>
    </message>
    <message>
        <source>not possible in own subtree</source>
        <translation>Im eigenen Teilbaum nicht möglich</translation>
    </message>
    <message>
        <source>no web browser found</source>
        <translation>Kein Webbrowser gefunden</translation>
    </message>
    <message>
        <source>aim with the copy&apos;s top-left corner</source>
        <translation>Mit der linken oberen Ecke zielen</translation>
    </message>
    <message>
        <source>the walk has ended</source>
        <translation>Der Durchlauf ist beendet</translation>
    </message>
    <message>
        <source>too deep or too long for the picture</source>
        <translation>Zu tief oder zu lang für das Bild</translation>
    </message>
</context>
<context>
    <name>modes</name>
    <message>
        <source>drag an element onto another: it becomes the next sibling of the target</source>
        <translation>Ein Element auf ein anderes ziehen: Es wird das nächste Geschwister des Ziels</translation>
    </message>
    <message>
        <source>drag an element onto another: it becomes the previous sibling of the target</source>
        <translation>Ein Element auf ein anderes ziehen: Es wird das vorige Geschwister des Ziels</translation>
    </message>
    <message>
        <source>drag an element onto another: it becomes the last child of the target</source>
        <translation>Ein Element auf ein anderes ziehen: Es wird das letzte Kind des Ziels</translation>
    </message>
    <message>
        <source>drag an element onto another: it becomes the first child of the target</source>
        <translation>Ein Element auf ein anderes ziehen: Es wird das erste Kind des Ziels</translation>
    </message>
    <message>
        <source>drag a free element onto an element: it takes that element&apos;s place</source>
        <translation>Ein freies Element auf ein Element ziehen: Es nimmt dessen Platz ein</translation>
    </message>
    <message>
        <source>press an element to mark it and show its fields; press it again to clear the mark</source>
        <translation>Ein Element anklicken, um es zu markieren und seine Felder zu zeigen; erneut anklicken, um die Markierung aufzuheben</translation>
    </message>
    <message>
        <source>press an element to delete it with its subtree</source>
        <translation>Ein Element anklicken, um es mit seinem Teilbaum zu löschen</translation>
    </message>
</context>
<context>
    <name>options</name>
    <message>
        <source>With no option, Norvant opens its window. The guide for learners is in
%1 and in the manual page norvant(1).</source>
        <translation>Ohne Option öffnet Norvant sein Fenster. Die englische Anleitung für Lernende
steht in %1 und auf der Handbuchseite norvant(1).</translation>
    </message>
    <message>
        <source>norvant: unknown argument &apos;%1&apos;; see &apos;norvant --help&apos;</source>
        <translation>norvant: unbekanntes Argument „%1“; siehe „norvant --help“</translation>
    </message>
    <message>
        <source>  --theme    light, dark or contrast (black and white, for low vision);
             without it the desktop chooses: dark on a dark desktop</source>
        <translation>  --theme    light (hell), dark (dunkel) oder contrast (schwarz-weiß, bei Sehschwäche);
             ohne Angabe wählt der Desktop, auf einem dunklen Desktop dark</translation>
    </message>
    <message>
        <source>norvant: &apos;--theme&apos; needs a theme: light, dark or contrast</source>
        <translation>norvant: „--theme“ braucht ein Farbschema: light, dark oder contrast</translation>
    </message>
    <message>
        <source>norvant: unknown theme &apos;%1&apos;; choose light, dark or contrast</source>
        <translation>norvant: unbekanntes Farbschema „%1“; möglich sind light, dark und contrast</translation>
    </message>
    <message>
        <source>Norvant teaches how a tree is stored in a fixed table of records: build a tree
by dragging boxes, walk it step by step, undo edits, read each record&apos;s links.</source>
        <translation>Norvant zeigt, wie ein Baum in einer festen Tabelle von Datensätzen gespeichert
wird: Baum durch Ziehen von Kästchen aufbauen, Schritt für Schritt durchlaufen,
Änderungen zurücknehmen, die Verweise jedes Datensatzes lesen.</translation>
    </message>
    <message>
        <source>  --help     print this help and exit</source>
        <translation>  --help     diese Hilfe zeigen und beenden</translation>
    </message>
    <message>
        <source>  --version  print the version and exit</source>
        <translation>  --version  die Version zeigen und beenden</translation>
    </message>
    <message>
        <source>Usage: norvant [--records] [--theme light|dark|contrast] [--help | --version]</source>
        <translation>Aufruf: norvant [--records] [--theme light|dark|contrast] [--help | --version]</translation>
    </message>
    <message>
        <source>  --records  open the records window beside the main window at start</source>
        <translation>  --records  beim Start das Fenster der Datensätze neben dem Hauptfenster öffnen</translation>
    </message>
</context>
<context>
    <name>records</name>
    <message>
        <source>state</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>link status</source>
        <translation>Verknüpfung</translation>
    </message>
    <message>
        <source>column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>free</source>
        <translation>frei</translation>
    </message>
    <message>
        <source>in the tree</source>
        <translation>im Baum</translation>
    </message>
    <message>
        <source>set aside</source>
        <translation>beiseitegelegt</translation>
    </message>
    <message>
        <source>linked</source>
        <translation>verknüpft</translation>
    </message>
    <message>
        <source>not linked back</source>
        <translation>nicht zurückverknüpft</translation>
    </message>
    <message>
        <source>%1 -&gt; %2</source>
        <translation>%1 -&gt; %2</translation>
    </message>
    <message>
        <source>scan: from %1 down its child link to %2: %1 was entered for the first time, so the walk tries the child first.</source>
        <translation>scan: von %1 über den Verweis child hinab zu %2: %1 wurde zum ersten Mal betreten, daher versucht der Durchlauf zuerst das Kind.</translation>
    </message>
    <message>
        <source>scan: from %1 on its next link to %2: %1 was entered for the first time and has no child, so the walk goes on to the next sibling.</source>
        <translation>scan: von %1 über den Verweis next weiter zu %2: %1 wurde zum ersten Mal betreten und hat kein Kind, daher geht der Durchlauf zum nächsten Geschwister.</translation>
    </message>
    <message>
        <source>scan: from %1, no child and no next: back by its previous link to %2, along the siblings to the first one.</source>
        <translation>scan: %1 hat kein Kind und kein nächstes Geschwister: über den Verweis previous zurück zu %2, die Geschwister entlang bis zum ersten.</translation>
    </message>
    <message>
        <source>scan: from %1, no child, no next and no previous: up by its parent link to %2.</source>
        <translation>scan: %1 hat weder ein Kind noch Geschwister: über den Verweis parent hinauf zu %2.</translation>
    </message>
    <message>
        <source>scan: from %1 back by its previous link to %2: the walk is going back along the siblings to the first one.</source>
        <translation>scan: von %1 über den Verweis previous zurück zu %2: Der Durchlauf geht die Geschwister zurück bis zum ersten.</translation>
    </message>
    <message>
        <source>scan: from %1 up by its parent link to %2: %1 is the first of its siblings, so the walk goes up.</source>
        <translation>scan: von %1 über den Verweis parent hinauf zu %2: %1 ist das erste seiner Geschwister, daher steigt der Durchlauf auf.</translation>
    </message>
    <message>
        <source>scan: from %1 on its next link to %2: the walk came up from the children of %1, so it goes on to the next sibling.</source>
        <translation>scan: von %1 über den Verweis next weiter zu %2: Der Durchlauf kam von den Kindern von %1 herauf und geht daher zum nächsten Geschwister.</translation>
    </message>
    <message>
        <source>scan: from %1, back from its children and no next: back by its previous link to %2.</source>
        <translation>scan: %1, zurück von seinen Kindern und ohne nächstes Geschwister: über den Verweis previous zurück zu %2.</translation>
    </message>
    <message>
        <source>scan: from %1, back from its children, no next and no previous: up by its parent link to %2.</source>
        <translation>scan: %1, zurück von seinen Kindern und ohne Geschwister: über den Verweis parent hinauf zu %2.</translation>
    </message>
    <message>
        <source>scan: no element marked, so the walk has nowhere to start.</source>
        <translation>scan: Kein Element ist markiert, daher hat der Durchlauf keinen Anfang.</translation>
    </message>
    <message>
        <source>scan: the walk has ended; mark an element to start a new walk there.</source>
        <translation>scan: Der Durchlauf ist beendet; ein Element markieren, um dort einen neuen zu beginnen.</translation>
    </message>
    <message>
        <source>scan: the walk has ended at %1: it has no link left to follow.</source>
        <translation>scan: Der Durchlauf endet bei %1: Es bleibt kein Verweis, dem er folgen könnte.</translation>
    </message>
    <message>
        <source>element %1 became the next sibling of element %2.</source>
        <translation>Element %1 wurde das nächste Geschwister von Element %2.</translation>
    </message>
    <message>
        <source>element %1 became the previous sibling of element %2.</source>
        <translation>Element %1 wurde das vorige Geschwister von Element %2.</translation>
    </message>
    <message>
        <source>element %1 became the last child of element %2.</source>
        <translation>Element %1 wurde das letzte Kind von Element %2.</translation>
    </message>
    <message>
        <source>element %1 became the first child of element %2.</source>
        <translation>Element %1 wurde das erste Kind von Element %2.</translation>
    </message>
    <message>
        <source>element %1 took the place of element %2, which is set aside with its subtree.</source>
        <translation>Element %1 nahm den Platz von Element %2 ein, das mit seinem Teilbaum beiseitegelegt ist.</translation>
    </message>
    <message>
        <source>element %1 left the tree and is set aside with its subtree.</source>
        <translation>Element %1 verließ den Baum und ist mit seinem Teilbaum beiseitegelegt.</translation>
    </message>
    <message>
        <source>undo: the journal is empty, nothing to take back.</source>
        <translation>undo: Das Journal ist leer, es gibt nichts zurückzunehmen.</translation>
    </message>
    <message>
        <source>undo: the last edit taken back.</source>
        <translation>undo: Die letzte Änderung ist zurückgenommen.</translation>
    </message>
    <message>
        <source>undo: %1 linked edits taken back.</source>
        <translation>undo: %1 verknüpfte Änderungen sind zurückgenommen.</translation>
    </message>
    <message>
        <source>mark: no element marked.</source>
        <translation>mark: Kein Element ist markiert.</translation>
    </message>
    <message>
        <source>mark: element %1 marked; a new walk starts there.</source>
        <translation>mark: Element %1 ist markiert; dort beginnt ein neuer Durchlauf.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>purge: the journal is empty; what it held aside is free.</source>
        <translation>purge: Das Journal ist leer; was es beiseitegelegt hielt, ist frei.</translation>
    </message>
    <message>
        <source>init: element 1 alone, 49 free elements, the journal empty.</source>
        <translation>init: Element 1 allein, 49 freie Elemente, das Journal leer.</translation>
    </message>
    <message>
        <source>%1 %2 -&gt; %3</source>
        <translation>%1 %2 -&gt; %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>element %1 %2</source>
        <translation>Element %1 %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1 Nothing changed.</source>
        <translation>%1 Nichts hat sich geändert.</translation>
    </message>
    <message>
        <source>%1 Changed: %2.</source>
        <translation>%1 Geändert: %2.</translation>
    </message>
    <message>
        <source>Norvant records</source>
        <translation>Norvant-Datensätze</translation>
    </message>
    <message>
        <source>The records as they are now; each step will show what it changed.</source>
        <translation>Die Datensätze, wie sie jetzt sind; jeder Schritt zeigt, was er an ihnen ändert.</translation>
    </message>
    <message>
        <source>changed from %1</source>
        <translation>geändert, vorher %1</translation>
    </message>
    <message>
        <source>the link the walk followed</source>
        <translation>der Verweis, dem der Durchlauf folgte</translation>
    </message>
    <message>
        <source>the marked element</source>
        <translation>das markierte Element</translation>
    </message>
    <message>
        <source>under the keyboard focus</source>
        <translation>unter dem Tastaturfokus</translation>
    </message>
</context>
</TS>
