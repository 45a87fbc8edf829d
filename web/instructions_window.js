// The instructions window: the text the core built at its first load, and
// its one button back to the menu.
import { WindowFrame } from './window_frame.js';
import { place } from './twip_scale.js';

const client = { width: 7425, height: 5820 };
const lbl1Place = { left: 210, top: 210, width: 6945, height: 4845 };
const command1Place = { left: 2730, top: 5250, width: 1800, height: 330 };
const lbl1Points = 11.25;
const command1Points = 9.75;

export class InstructionsWindow {
  constructor(root, { command1 }) {
    this.frame = new WindowFrame(root, {
      id: 'form2', caption: 'あそびかた', clientWidth: client.width, clientHeight: client.height,
    });
    this.lbl1 = document.createElement('div');
    this.lbl1.className = 'label bordered instructions-text';
    this.lbl1.id = 'lbl1';
    this.command1 = document.createElement('button');
    this.command1.type = 'button';
    this.command1.id = 'command1';
    this.command1.textContent = 'わかりました';
    this.command1.addEventListener('click', command1);
    this.frame.client.append(this.lbl1, this.command1);
    // Enter and Escape answer the button, wherever the focus is.
    document.addEventListener('keydown', (event) => {
      if (!this.frame.visible || !['Enter', 'Escape'].includes(event.key) || event.repeat) return;
      event.preventDefault();
      this.command1.click();
    });
  }

  // The label's caption: carriage return and line feed break a line.
  setCaption(caption) {
    this.lbl1.textContent = caption.replaceAll('\r\n', '\n');
  }

  fit(width, height, dpr) {
    const scale = this.frame.fit(width, height, dpr);
    place(this.lbl1, scale.rect(lbl1Place));
    this.lbl1.style.borderWidth = `${scale.borderPx()}px`;
    this.lbl1.style.fontSize = `${scale.fontPx(lbl1Points)}px`;
    place(this.command1, scale.rect(command1Place));
    this.command1.style.fontSize = `${scale.fontPx(command1Points)}px`;
    return scale;
  }
}
