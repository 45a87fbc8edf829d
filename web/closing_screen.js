// What the page shows once "おわり" has ended the program: the program is
// gone, and a button starts it anew, as opening it again from the desktop would.
export class ClosingScreen {
  constructor(root) {
    this.element = document.createElement('section');
    this.element.id = 'ended';
    this.element.setAttribute('aria-labelledby', 'ended-caption');
    const caption = document.createElement('h1');
    caption.id = 'ended-caption';
    caption.textContent = 'おわりました';
    const again = document.createElement('button');
    again.type = 'button';
    again.id = 'again';
    again.textContent = 'もういちど はじめる';
    again.addEventListener('click', () => location.reload());
    this.element.append(caption, again);
    root.append(this.element);
    document.title = 'ぱむろこ';
    again.focus();
  }
}
