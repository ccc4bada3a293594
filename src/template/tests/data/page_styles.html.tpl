<style>
    body {
      font-family: Arial, "Helvetica Neue", Helvetica, sans-serif;
      font-size: 16px;
      font-weight: normal;
      margin: 0;
      padding: 0;
      color: #333;
    }
    .pos { color: #ddd; }
    .error { color: #b94a48; }
    .warning { color: #f0ad4e; }
  </style>