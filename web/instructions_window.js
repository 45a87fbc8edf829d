// The instructions window: the text the core built at its first load, and
// its one button back to the menu, as the core's scene of it gives them.
import { WindowFrame } from './window_frame.js';
import { cssColour } from './twip_scale.js';
import { slots, elementIds } from './interface.js';
import { showElement, placeElement } from './scene_view.js';

export class InstructionsWindow {
  constructor(root, scene, clicked) {
    this.scene = scene;
    this.frame = new WindowFrame(root, {
      id: 'form2', caption: scene.caption, clientWidth: scene.width, clientHeight: scene.height, role: 'dialog',
    });
    this.frame.client.style.backgroundColor = cssColour(scene.background);
    this.lbl1 = document.createElement('div');
    this.lbl1.className = 'label';
    this.lbl1.id = elementIds.form2[slots.lbl1];
    // The label shows the caption line for line; a screen reader reads the
    // same words joined across the breaks, from an unseen copy.
    this.lbl1.setAttribute('aria-hidden', 'true');
    this.lbl1Spoken = document.createElement('p');
    this.lbl1Spoken.className = 'unseen';
    this.lbl1Spoken.id = 'lbl1-spoken';
    this.command1 = document.createElement('button');
    this.command1.type = 'button';
    this.command1.id = elementIds.form2[slots.command1];
    this.command1.addEventListener('click', () => clicked(slots.command1));
    this.frame.client.append(this.lbl1, this.lbl1Spoken, this.command1);
    this.nodes = { [slots.lbl1]: this.lbl1, [slots.command1]: this.command1 };
    this.shown = [];
    this.showChanges({ elements: scene.elements.map((e, index) => ({ ...e, window: 'form2', index })) });
  }

  // What an input changed of this window's scene. The spoken text keeps
  // its line breaks, between sentences.
  showChanges(changes) {
    for (const e of changes.elements) {
      if (e.window !== 'form2') continue;
      showElement(this.nodes[e.index], this.shown[e.index], e);
      this.shown[e.index] = e;
      if (e.index === slots.lbl1) this.lbl1Spoken.textContent = e.name.replaceAll('\r\n', '\n');
      if (this.scale) placeElement(this.nodes[e.index], e, this.scale);
    }
  }

  fit(width, height, dpr) {
    const scale = this.frame.fit(width, height, dpr);
    this.scale = scale;
    this.frame.client.style.setProperty('--border', `${scale.borderPx()}px`);
    for (const [index, node] of Object.entries(this.nodes)) placeElement(node, this.shown[index], scale);
    return scale;
  }
}
