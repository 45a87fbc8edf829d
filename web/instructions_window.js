// The instructions window: the text the core built at its first load, and
// its one button back to the menu.
import { WindowFrame } from './window_frame.js';
import { place, cssColour } from './twip_scale.js';
import { applyFont, applyColours } from './label_style.js';

export class InstructionsWindow {
  // The layout is the core's, of this window.
  constructor(root, layout, { command1 }) {
    this.layout = layout;
    this.frame = new WindowFrame(root, {
      id: 'form2', caption: 'あそびかた', clientWidth: layout.client.width, clientHeight: layout.client.height,
    });
    this.frame.client.style.backgroundColor = cssColour(layout.backColour);
    this.lbl1 = document.createElement('div');
    this.lbl1.className = 'label bordered instructions-text';
    this.lbl1.id = 'lbl1';
    // The label shows the caption line for line; a screen reader reads the
    // same words joined across the breaks, from an unseen copy.
    this.lbl1.setAttribute('aria-hidden', 'true');
    this.lbl1Spoken = document.createElement('p');
    this.lbl1Spoken.className = 'unseen';
    this.lbl1Spoken.id = 'lbl1-spoken';
    this.command1 = document.createElement('button');
    this.command1.type = 'button';
    this.command1.id = 'command1';
    this.command1.textContent = 'わかりました';
    this.command1.addEventListener('click', command1);
    this.frame.client.append(this.lbl1, this.lbl1Spoken, this.command1);
    applyColours(this.lbl1, layout.lbl1Colours);
    // Enter and Escape answer the button, wherever the focus is.
    document.addEventListener('keydown', (event) => {
      if (!this.frame.visible || !['Enter', 'Escape'].includes(event.key) || event.repeat) return;
      event.preventDefault();
      this.command1.click();
    });
  }

  // The label's caption: carriage return and line feed break a line. The
  // spoken text keeps its line breaks too, between sentences.
  setCaption(caption, spoken) {
    this.lbl1.textContent = caption.replaceAll('\r\n', '\n');
    this.lbl1Spoken.textContent = spoken.replaceAll('\r\n', '\n');
  }

  fit(width, height, dpr) {
    const scale = this.frame.fit(width, height, dpr);
    const l = this.layout;
    place(this.lbl1, scale.rect(l.lbl1));
    this.lbl1.style.borderWidth = `${scale.borderPx()}px`;
    applyFont(this.lbl1, l.lbl1Font, scale);
    // The lines lie the core's pitch apart, as on the desktop.
    this.lbl1.style.lineHeight = `${l.lbl1LinePitch * scale.pixelsPerTwip}px`;
    place(this.command1, scale.rect(l.command1));
    applyFont(this.command1, l.command1Font, scale);
    return scale;
  }
}
