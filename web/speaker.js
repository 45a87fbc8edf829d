// Where the page says the program's words to a screen reader: a polite live
// region outside every window, so that it speaks whichever window shows.
// Each utterance is a paragraph of its own that takes the last one's place,
// so that the reader hears it as one insertion. Orca drops an insertion of
// the very text it queued last, so every other paragraph ends with a
// no-break space, which it trims before it speaks: the same words said
// twice in a row are heard twice.
export class Speaker {
  constructor(root) {
    this.region = document.createElement('div');
    this.region.id = 'speech';
    this.region.className = 'unseen';
    this.region.setAttribute('aria-live', 'polite');
    root.append(this.region);
    this.count = 0;
    this.marked = false;
  }

  // Speaks the core's utterance when its count is new.
  say({ text, count }) {
    if (count === this.count) return;
    this.count = count;
    this.speak(text);
  }

  speak(text) {
    this.marked = !this.marked;
    const said = document.createElement('p');
    said.textContent = this.marked ? `${text}\u00a0` : text;
    this.region.replaceChildren(said);
  }
}
