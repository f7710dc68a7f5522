<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>orb::TDateEditCalendar</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>orb::TDescriptionStrings</name>
    <message>
        <source>Once, at %1</source>
        <comment>OneShot</comment>
        <translation>Une fois, le %1</translation>
    </message>
    <message>
        <source>Every weekday (Monday to Friday)</source>
        <comment>EveryWeekDay</comment>
        <translation>Chaque jour ouvré (du lundi au vendredi)</translation>
    </message>
    <message>
        <source>Every day</source>
        <comment>EveryDay</comment>
        <translation>Chaque jour</translation>
    </message>
    <message>
        <source>Every %1 days</source>
        <comment>EveryNDays</comment>
        <translation>Tous les %1 jours</translation>
    </message>
    <message>
        <source>Every week on %1</source>
        <comment>EveryWeekOn</comment>
        <translation>Chaque semaine le %1</translation>
    </message>
    <message>
        <source>Every %1 weeks on %2</source>
        <comment>EveryNWeeksOn</comment>
        <translation>Toutes les %1 semaines le %2</translation>
    </message>
    <message>
        <source>Every month on %1</source>
        <comment>EveryMonthOn</comment>
        <translation>Chaque mois le %1</translation>
    </message>
    <message>
        <source>Every %1 months on %2</source>
        <comment>EveryNMonthsOn</comment>
        <translation>Tous les %1 mois le %2</translation>
    </message>
    <message>
        <source>Every year on %1 of %2</source>
        <comment>EveryYearOn</comment>
        <translation>Chaque année le %1 de %2</translation>
    </message>
    <message>
        <source>Every %1 years on %2 of %3</source>
        <comment>EveryNYearsOn</comment>
        <translation>Tous les %1 ans le %2 de %3</translation>
    </message>
    <message>
        <source>A schedule of an unknown recurring kind (%1)</source>
        <comment>UnknownKind</comment>
        <translation>Une planification de type de récurrence inconnu (%1)</translation>
    </message>
    <message>
        <source>day %1</source>
        <comment>DayOfMonth</comment>
        <translation>jour %1</translation>
    </message>
    <message>
        <source>day %1 (the last day in shorter months)</source>
        <comment>DayOfMonthOrLast</comment>
        <translation>jour %1 (le dernier jour dans les mois plus courts)</translation>
    </message>
    <message>
        <source>the last day</source>
        <comment>LastDayOfMonth</comment>
        <translation>dernier jour</translation>
    </message>
    <message>
        <source>the %1 %2</source>
        <comment>IndexedDay</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>the %1 %2, or the last %2 where the month has fewer</source>
        <comment>IndexedDayOrLast</comment>
        <translation>%1 %2, ou le dernier %2 si le mois en a moins</translation>
    </message>
    <message>
        <source>the %1 %2, or the first %2 where the month has fewer</source>
        <comment>IndexedDayOrFirst</comment>
        <translation>%1 %2, ou le premier %2 si le mois en a moins</translation>
    </message>
    <message>
        <source>a day of the unknown index kind %1</source>
        <comment>UnknownIndexKind</comment>
        <translation>jour du type d&apos;index inconnu %1</translation>
    </message>
    <message>
        <source>day</source>
        <comment>DayNoun</comment>
        <translation>jour</translation>
    </message>
    <message>
        <source>weekday</source>
        <comment>WeekDayNoun</comment>
        <translation>jour ouvré</translation>
    </message>
    <message>
        <source>weekend day</source>
        <comment>WeekendDayNoun</comment>
        <translation>jour de week-end</translation>
    </message>
    <message>
        <source>%1st</source>
        <comment>OrdinalSt</comment>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1nd</source>
        <comment>OrdinalNd</comment>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1rd</source>
        <comment>OrdinalRd</comment>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>OrdinalTh</comment>
        <translation>%1e</translation>
    </message>
    <message>
        <source>last</source>
        <comment>Last</comment>
        <translation>dernier</translation>
    </message>
    <message>
        <source>%1 to last</source>
        <comment>FromEnd</comment>
        <translation>%1 en partant de la fin</translation>
    </message>
    <message>
        <source>, </source>
        <comment>ListSeparator</comment>
        <translation>, </translation>
    </message>
    <message>
        <source> and </source>
        <comment>ListLastSeparator</comment>
        <translation> et </translation>
    </message>
    <message>
        <source>at %1</source>
        <comment>AtTime</comment>
        <translation>à %1</translation>
    </message>
    <message>
        <source>every %1 from %2 to %3</source>
        <comment>EveryDuration</comment>
        <translation>toutes les %1 de %2 à %3</translation>
    </message>
    <message>
        <source>at random distances of at least %1 and less than %2, from %3 to %4</source>
        <comment>RandomDistances</comment>
        <translation>à des intervalles aléatoires d&apos;au moins %1 et de moins de %2, de %3 à %4</translation>
    </message>
    <message>
        <source>hour</source>
        <comment>OneHour</comment>
        <translation>heures</translation>
    </message>
    <message>
        <source>minute</source>
        <comment>OneMinute</comment>
        <translation>minutes</translation>
    </message>
    <message>
        <source>second</source>
        <comment>OneSecond</comment>
        <translation>secondes</translation>
    </message>
    <message>
        <source>millisecond</source>
        <comment>OneMillisecond</comment>
        <translation>millisecondes</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <comment>Hours</comment>
        <translation>%1 heures</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <comment>Minutes</comment>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <comment>Seconds</comment>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <source>%1 milliseconds</source>
        <comment>Milliseconds</comment>
        <translation>%1 millisecondes</translation>
    </message>
    <message>
        <source>1 hour</source>
        <comment>HourCount1</comment>
        <translation>1 heure</translation>
    </message>
    <message>
        <source>1 minute</source>
        <comment>MinuteCount1</comment>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>1 second</source>
        <comment>SecondCount1</comment>
        <translation>1 seconde</translation>
    </message>
    <message>
        <source>1 millisecond</source>
        <comment>MillisecondCount1</comment>
        <translation>1 milliseconde</translation>
    </message>
    <message>
        <source> </source>
        <comment>DurationSeparator</comment>
        <translation> </translation>
    </message>
    <message>
        <source>starting %1</source>
        <comment>Starting</comment>
        <translation>à partir du %1</translation>
    </message>
    <message>
        <source>until %1</source>
        <comment>Until</comment>
        <translation>jusqu&apos;au %1</translation>
    </message>
    <message>
        <source>for %1 events</source>
        <comment>ForEvents</comment>
        <translation>pour %1 événements</translation>
    </message>
    <message>
        <source>for 1 event</source>
        <comment>ForOneEvent</comment>
        <translation>pour 1 événement</translation>
    </message>
    <message>
        <source>ending after %1 days with events</source>
        <comment>ForDays</comment>
        <translation>se terminant après %1 jours avec des événements</translation>
    </message>
    <message>
        <source>ending after 1 day with events</source>
        <comment>ForOneDay</comment>
        <translation>se terminant après 1 jour avec des événements</translation>
    </message>
    <message>
        <source>, </source>
        <comment>PartSeparator</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>.</source>
        <comment>SentenceEnd</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>It never fires: its event count is 0.</source>
        <comment>NeverEventCountZero</comment>
        <translation>Il ne se déclenche jamais : son nombre d&apos;événements est 0.</translation>
    </message>
    <message>
        <source>It never fires: it ends at %1, before its first event at %2.</source>
        <comment>NeverEndsBeforeFirst</comment>
        <translation>Il ne se déclenche jamais : il se termine le %1, avant son premier événement le %2.</translation>
    </message>
    <message>
        <source>It never fires: its recurring kind (%1) is none of srkOneShot to srkYearly.</source>
        <comment>NeverUnknownKind</comment>
        <translation>Il ne se déclenche jamais : son type de récurrence (%1) n&apos;est aucun de srkOneShot à srkYearly.</translation>
    </message>
    <message>
        <source>It never fires: no event of it lies within the calendar.</source>
        <comment>NeverBeyondCalendar</comment>
        <translation>Il ne se déclenche jamais : aucun de ses événements ne se trouve dans le calendrier.</translation>
    </message>
    <message>
        <source>It never fires: it ends at %1, before its single event at %2.</source>
        <comment>NeverOneShotBeforeStart</comment>
        <translation>Il ne se déclenche jamais : il se termine le %1, avant son unique événement le %2.</translation>
    </message>
    <message>
        <source>first</source>
        <comment>OrdinalWords.0</comment>
        <translation>premier</translation>
    </message>
    <message>
        <source>second</source>
        <comment>OrdinalWords.1</comment>
        <translation>deuxième</translation>
    </message>
    <message>
        <source>third</source>
        <comment>OrdinalWords.2</comment>
        <translation>troisième</translation>
    </message>
    <message>
        <source>fourth</source>
        <comment>OrdinalWords.3</comment>
        <translation>quatrième</translation>
    </message>
    <message>
        <source>fifth</source>
        <comment>OrdinalWords.4</comment>
        <translation>cinquième</translation>
    </message>
    <message>
        <source>Monday</source>
        <comment>DayNames.0</comment>
        <translation>lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <comment>DayNames.1</comment>
        <translation>mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <comment>DayNames.2</comment>
        <translation>mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <comment>DayNames.3</comment>
        <translation>jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <comment>DayNames.4</comment>
        <translation>vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <comment>DayNames.5</comment>
        <translation>samedi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <comment>DayNames.6</comment>
        <translation>dimanche</translation>
    </message>
    <message>
        <source>January</source>
        <comment>MonthNames.0</comment>
        <translation>janvier</translation>
    </message>
    <message>
        <source>February</source>
        <comment>MonthNames.1</comment>
        <translation>février</translation>
    </message>
    <message>
        <source>March</source>
        <comment>MonthNames.2</comment>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <comment>MonthNames.3</comment>
        <translation>avril</translation>
    </message>
    <message>
        <source>May</source>
        <comment>MonthNames.4</comment>
        <translation>mai</translation>
    </message>
    <message>
        <source>June</source>
        <comment>MonthNames.5</comment>
        <translation>juin</translation>
    </message>
    <message>
        <source>July</source>
        <comment>MonthNames.6</comment>
        <translation>juillet</translation>
    </message>
    <message>
        <source>August</source>
        <comment>MonthNames.7</comment>
        <translation>août</translation>
    </message>
    <message>
        <source>September</source>
        <comment>MonthNames.8</comment>
        <translation>septembre</translation>
    </message>
    <message>
        <source>October</source>
        <comment>MonthNames.9</comment>
        <translation>octobre</translation>
    </message>
    <message>
        <source>November</source>
        <comment>MonthNames.10</comment>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <comment>MonthNames.11</comment>
        <translation>décembre</translation>
    </message>
    <message>
        <source>every %1 after the event before, from %2 to %3</source>
        <comment>EveryDurationAfterPrevious</comment>
        <translation>toutes les %1 après l&apos;événement précédent, de %2 à %3</translation>
    </message>
    <message>
        <source>with the first event at %1</source>
        <comment>FirstEventAt</comment>
        <translation>avec le premier événement le %1</translation>
    </message>
    <message>
        <source>with the first event at random from %1 to %2</source>
        <comment>FirstEventBetween</comment>
        <translation>avec le premier événement au hasard entre %1 et %2</translation>
    </message>
    <message>
        <source>with the first event at random from %1 to %2, or else at %3</source>
        <comment>FirstEventBetweenOrNext</comment>
        <translation>avec le premier événement au hasard entre %1 et %2, ou sinon le %3</translation>
    </message>
    <message>
        <source>until an end date that is not set</source>
        <comment>UntilUnset</comment>
        <translation>jusqu&apos;à une date de fin qui n&apos;est pas définie</translation>
    </message>
    <message>
        <source>never ending, as its counter never reaches the event count %1</source>
        <comment>NeverEndingEvents</comment>
        <translation>sans fin, car son compteur n&apos;atteint jamais le nombre d&apos;événements %1</translation>
    </message>
    <message>
        <source>never ending, as its counter never reaches the day count %1</source>
        <comment>NeverEndingDays</comment>
        <translation>sans fin, car son compteur n&apos;atteint jamais le nombre de jours %1</translation>
    </message>
    <message>
        <source>never ending, as its first day has an event and so passes its end day count of 0</source>
        <comment>DayCountZeroPassed</comment>
        <translation>sans fin, car son premier jour a un événement et dépasse ainsi son nombre de jours de fin de 0</translation>
    </message>
    <message>
        <source>with an end day count of 0, which ends it at the first change of day unless the day a run starts on has an event; then it never ends</source>
        <comment>DayCountZero</comment>
        <translation>avec un nombre de jours de fin de 0, qui l&apos;arrête au premier changement de jour, sauf si le jour où commence une exécution a un événement ; alors il ne se termine jamais</translation>
    </message>
    <message>
        <source>It never fires: its end date is not set.</source>
        <comment>NeverEndDateUnset</comment>
        <translation>Il ne se déclenche jamais : sa date de fin n&apos;est pas définie.</translation>
    </message>
    <message>
        <source>It never fires from its start: its end day count of 0 ends it before %1, its first day with an event.</source>
        <comment>NeverDayCountZero</comment>
        <translation>Il ne se déclenche jamais depuis son début : son nombre de jours de fin de 0 l&apos;arrête avant le %1, son premier jour avec un événement.</translation>
    </message>
</context>
<context>
    <name>orb::TForm1</name>
    <message>
        <source>Form1</source>
        <translation>Form1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>dsdsds</source>
        <translation>dsdsds</translation>
    </message>
    <message>
        <source>Makes a new event named hello with a one-shot schedule and hands the schedule to the editor</source>
        <translation>Crée un nouvel événement nommé hello avec une planification unique et confie la planification à l&apos;éditeur</translation>
    </message>
    <message>
        <source>Button1</source>
        <translation>Button1</translation>
    </message>
    <message>
        <source>Opens the schedule editor</source>
        <translation>Ouvre l&apos;éditeur de planification</translation>
    </message>
    <message>
        <source>Button4</source>
        <translation>Button4</translation>
    </message>
    <message>
        <source>Writes this form with its events and their schedules to the test file</source>
        <translation>Écrit ce formulaire avec ses événements et leurs planifications dans le fichier de test</translation>
    </message>
    <message>
        <source>Button2</source>
        <translation>Button2</translation>
    </message>
</context>
<context>
    <name>orb::TFrmScheduleEditor</name>
    <message>
        <source>Schedule Editor</source>
        <translation>Éditeur de planification</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>D&amp;ate:</source>
        <translation>D&amp;ate :</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Date de début</translation>
    </message>
    <message>
        <source>T&amp;ime:</source>
        <translation>&amp;Heure :</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>&amp;One-shot</source>
        <translation>&amp;Une fois</translation>
    </message>
    <message>
        <source>&amp;Daily</source>
        <translation>&amp;Quotidien</translation>
    </message>
    <message>
        <source>&amp;Weekly</source>
        <translation>He&amp;bdomadaire</translation>
    </message>
    <message>
        <source>&amp;Monthly</source>
        <translation>&amp;Mensuel</translation>
    </message>
    <message>
        <source>&amp;Yearly</source>
        <translation>A&amp;nnuel</translation>
    </message>
    <message>
        <source>Every wee&amp;kday</source>
        <translation>Chaque jour &amp;ouvré</translation>
    </message>
    <message>
        <source>Occurs on&amp;ce at</source>
        <translation>Une &amp;fois à</translation>
    </message>
    <message>
        <source>Time of the event</source>
        <translation>Heure de l&apos;événement</translation>
    </message>
    <message>
        <source>Occurs e&amp;very</source>
        <translation>&amp;Toutes les</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>Unit of the interval</source>
        <translation>Unité de l&apos;intervalle</translation>
    </message>
    <message>
        <source>From time</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To time</source>
        <translation>À</translation>
    </message>
    <message>
        <source>Occurs &amp;random</source>
        <translation>Au ha&amp;sard</translation>
    </message>
    <message>
        <source>Lower bound</source>
        <translation>Borne inférieure</translation>
    </message>
    <message>
        <source>Two events are at least this far apart</source>
        <translation>Deux événements sont séparés d&apos;au moins cette durée</translation>
    </message>
    <message>
        <source>Upper bound</source>
        <translation>Borne supérieure</translation>
    </message>
    <message>
        <source>Two events are less than this far apart; kept above the lower bound</source>
        <translation>Deux événements sont séparés de moins que cette durée ; reste au-dessus de la borne inférieure</translation>
    </message>
    <message>
        <source>Unit of the bounds</source>
        <translation>Unité des bornes</translation>
    </message>
    <message>
        <source>N&amp;ever</source>
        <translation>&amp;Jamais</translation>
    </message>
    <message>
        <source>Even&amp;t count</source>
        <translation>Nombre d&apos;é&amp;vénements</translation>
    </message>
    <message>
        <source>Number of events</source>
        <translation>Nombre d&apos;événements</translation>
    </message>
    <message>
        <source>Ends after this many days on which it has events</source>
        <translation>Se termine après ce nombre de jours avec des événements</translation>
    </message>
    <message>
        <source>Day cou&amp;nt</source>
        <translation>Nombre de jou&amp;rs</translation>
    </message>
    <message>
        <source>Number of days with events</source>
        <translation>Nombre de jours avec des événements</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Date de fin</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Heure :</translation>
    </message>
    <message>
        <source>Schedule type</source>
        <translation>Type de planification</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Quotidien</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Hebdomadaire</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensuel</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Annuel</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Tous les</translation>
    </message>
    <message>
        <source>Interval in days</source>
        <translation>Intervalle en jours</translation>
    </message>
    <message>
        <source>day(s)</source>
        <translation>jour(s)</translation>
    </message>
    <message>
        <source>Every</source>
        <comment>weeks</comment>
        <translation>Toutes les</translation>
    </message>
    <message>
        <source>Interval in weeks</source>
        <translation>Intervalle en semaines</translation>
    </message>
    <message>
        <source>week(s) on:</source>
        <translation>semaine(s) le :</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Le jour</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>Jour du mois</translation>
    </message>
    <message>
        <source>Days beyond the end of a shorter month fall on its last day</source>
        <translation>Les jours au-delà de la fin d&apos;un mois plus court tombent sur son dernier jour</translation>
    </message>
    <message>
        <source>of every</source>
        <translation>tous les</translation>
    </message>
    <message>
        <source>Interval in months</source>
        <translation>Intervalle en mois</translation>
    </message>
    <message>
        <source>month(s)</source>
        <translation>mois</translation>
    </message>
    <message>
        <source>The</source>
        <translation>Le</translation>
    </message>
    <message>
        <source>Which one in the month</source>
        <translation>Lequel dans le mois</translation>
    </message>
    <message>
        <source>Pick one, or type a number: 5 for the fifth, -2 for the second to last</source>
        <translation>Choisissez une entrée ou tapez un nombre : 5 pour le cinquième, -2 pour l&apos;avant-dernier</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1er</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2e</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3e</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>4e</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>dernier</translation>
    </message>
    <message>
        <source>Kind of day</source>
        <translation>Type de jour</translation>
    </message>
    <message>
        <source>day</source>
        <translation>jour</translation>
    </message>
    <message>
        <source>weekday</source>
        <translation>jour ouvré</translation>
    </message>
    <message>
        <source>weekendday</source>
        <translation>jour de week-end</translation>
    </message>
    <message>
        <source>monday</source>
        <translation>lundi</translation>
    </message>
    <message>
        <source>tuesday</source>
        <translation>mardi</translation>
    </message>
    <message>
        <source>wednesday</source>
        <translation>mercredi</translation>
    </message>
    <message>
        <source>thursday</source>
        <translation>jeudi</translation>
    </message>
    <message>
        <source>friday</source>
        <translation>vendredi</translation>
    </message>
    <message>
        <source>saturday</source>
        <translation>samedi</translation>
    </message>
    <message>
        <source>sunday</source>
        <translation>dimanche</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Le</translation>
    </message>
    <message>
        <source>of</source>
        <translation>de</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>januari</source>
        <translation>janvier</translation>
    </message>
    <message>
        <source>february</source>
        <translation>février</translation>
    </message>
    <message>
        <source>march</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>april</source>
        <translation>avril</translation>
    </message>
    <message>
        <source>may</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>june</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>july</source>
        <translation>juillet</translation>
    </message>
    <message>
        <source>august</source>
        <translation>août</translation>
    </message>
    <message>
        <source>september</source>
        <translation>septembre</translation>
    </message>
    <message>
        <source>october</source>
        <translation>octobre</translation>
    </message>
    <message>
        <source>november</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>december</source>
        <translation>décembre</translation>
    </message>
    <message>
        <source>Interval in years</source>
        <translation>Intervalle en années</translation>
    </message>
    <message>
        <source>year(s)</source>
        <translation>an(s)</translation>
    </message>
    <message>
        <source>Daily frequency</source>
        <translation>Fréquence journalière</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Runs from now instead of from the start</source>
        <translation>Démarre maintenant au lieu du début</translation>
    </message>
    <message>
        <source>Start wit&amp;h current date</source>
        <translation>&amp;Commencer à la date du jour</translation>
    </message>
    <message>
        <source>Count mi&amp;ssed events</source>
        <translation>Com&amp;pter les événements manqués</translation>
    </message>
    <message>
        <source>Lists the events of the settings as they stand</source>
        <translation>Liste les événements des paramètres actuels</translation>
    </message>
    <message>
        <source>Test run log</source>
        <translation>Journal du test</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Millisecondes</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>between</source>
        <translation>entre</translation>
    </message>
    <message>
        <source>and</source>
        <translation>et</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source> Test Settings </source>
        <translation> Paramètres du test </translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Counts the events from the start to now first; the numbers and the end go on from them</source>
        <translation>Compte d&apos;abord les événements du début jusqu&apos;à maintenant ; les numéros et la fin continuent à partir d&apos;eux</translation>
    </message>
</context>
<context>
    <name>orbresources</name>
    <message>
        <source>Invalid time specification</source>
        <comment>rsscheduleinvalidtime</comment>
        <translation>Indication d&apos;heure non valide</translation>
    </message>
    <message>
        <source>End time can not be before start time</source>
        <comment>rsscheduleendbeforestart</comment>
        <translation>L&apos;heure de fin ne peut pas précéder l&apos;heure de début</translation>
    </message>
    <message>
        <source>Interval should be larger than 0</source>
        <comment>rsscheduleintervalzero</comment>
        <translation>L&apos;intervalle doit être supérieur à 0</translation>
    </message>
    <message>
        <source>At least one day of the week should be specified</source>
        <comment>rsschedulenodayspecified</comment>
        <translation>Au moins un jour de la semaine doit être indiqué</translation>
    </message>
    <message>
        <source>Property IndexValue not supported for current IndexKind</source>
        <comment>rsscheduleindexvaluesup</comment>
        <translation>La propriété IndexValue n&apos;est pas prise en charge pour l&apos;IndexKind actuel</translation>
    </message>
    <message>
        <source>IndexValue can not be 0</source>
        <comment>rsscheduleindexvaluezero</comment>
        <translation>IndexValue ne peut pas être 0</translation>
    </message>
    <message>
        <source>Property Day not supported for current IndexKind</source>
        <comment>rsscheduledaynotsupported</comment>
        <translation>La propriété Day n&apos;est pas prise en charge pour l&apos;IndexKind actuel</translation>
    </message>
    <message>
        <source>Day values should fall in the range 1 .. 31</source>
        <comment>rsscheduledayinrange</comment>
        <translation>Les valeurs de jour doivent être comprises entre 1 et 31</translation>
    </message>
    <message>
        <source>Month values should fall in the range 1 .. 12</source>
        <comment>rsschedulemonthinrange</comment>
        <translation>Les valeurs de mois doivent être comprises entre 1 et 12</translation>
    </message>
    <message>
        <source>Unknown time zone</source>
        <comment>rsscheduleunknowntimezone</comment>
        <translation>Fuseau horaire inconnu</translation>
    </message>
</context>
<context>
    <name>ryndsgnconsts</name>
    <message>
        <source>Run</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Invalid schedule settings found.</source>
        <translation>Paramètres de planification non valides.</translation>
    </message>
    <message>
        <source>%s is out of range</source>
        <translation>%s est hors limites</translation>
    </message>
    <message>
        <source>A date or time holds no value (NULL)</source>
        <translation>Une date ou une heure n&apos;a pas de valeur (NULL)</translation>
    </message>
    <message>
        <source>(%zu earlier lines dropped)</source>
        <translation>(%zu lignes précédentes supprimées)</translation>
    </message>
    <message>
        <source>Counting missed events since %s: %u</source>
        <translation>Décompte des événements manqués depuis %s : %u</translation>
    </message>
    <message>
        <source>Stopped after counting %u missed events</source>
        <translation>Arrêté après le décompte de %u événements manqués</translation>
    </message>
    <message>
        <source>No event after now: the one-shot was at %s</source>
        <translation>Aucun événement après maintenant : l'événement unique était le %s</translation>
    </message>
    <message>
        <source>No event after now: the missed events used up the event count of %u</source>
        <translation>Aucun événement après maintenant : les événements manqués ont épuisé le nombre d'événements de %u</translation>
    </message>
    <message>
        <source>No event after now: the missed events used up the day count of %u</source>
        <translation>Aucun événement après maintenant : les événements manqués ont épuisé le nombre de jours de %u</translation>
    </message>
    <message>
        <source>No event after now: the schedule ended at %s</source>
        <translation>Aucun événement après maintenant : la planification s'est terminée le %s</translation>
    </message>
    <message>
        <source>The run found no event</source>
        <translation>L'exécution n'a trouvé aucun événement</translation>
    </message>
</context>
</TS>
