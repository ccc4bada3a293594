/** @type {import('tailwindcss').Config} */
export default {
  content: [
    '../../node_modules/{{ template.packageDir }}/src/**/*.{astro,html,js,md,mdx,ts}',
    './node_modules/{{ template.packageDir }}/src/**/*.{astro,html,js,md,mdx,ts}',
    './src/**/*.{astro,html,js,md,mdx,ts}'
  ],
  theme: {
    extend: {
      backgroundColor: {
        sidebar: '#ccc',
      }
    },
  },
  plugins: [],
}